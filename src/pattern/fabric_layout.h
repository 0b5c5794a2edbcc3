#pragma once
// The canopy's pieces laid on the fabric's roll, grain along it, as a builder cuts them: the
// centre panel once, the side wing twice (once mirrored), each turned by 0° or 180° only, the
// pieces wider than the roll in strips. Each piece tries the corners of the room the pieces laid
// before it leave (their no-fit polygons, from Clipper's Minkowski difference): the lowest, and
// the one that lengthens the roll the least, each leftmost and rightmost. Every turn of each
// piece and every order of laying them is tried while they are few, and the shortest kept. The roll
// runs up the drawing from y = 0, its edges at x = 0 and at its width. Lengths in mm.

#include "pattern/pattern.h"
#include "pattern/roll_strips.h"
#include "wing_model/translate.h"

namespace hxr4c {

struct RollSettings {
    double width_mm = 1500;
    double spare = 0.1;  // the fabric bought beyond the length used, as a part of it
    double gap_mm = 5;   // between the cut lines of neighbouring pieces
    double join_allowance_mm = 10;
};

struct FabricLayout {
    Pattern drawing;          // the pieces where they lie on the roll, the roll's edges and words
    double used_mm = 0;       // from the roll's start to the far end of the last piece
    double to_buy_mm = 0;     // used × (1 + spare), rounded up to 10 cm
    double cut_area_mm2 = 0;  // of every piece laid, strips and copies included
};

// The length to buy for `used_mm` of the roll: with the spare, rounded up to 10 cm.
double length_to_buy_mm(double used_mm, double spare);

// Lays the pattern's pieces on the roll, choosing for each its turn (0° or 180°) so that the
// roll is used the least. A PatternFailure when the roll's figures make no roll (its width, a
// negative spare, gap or joining allowance) or the pieces cannot be laid.
FabricLayout lay_on_roll(const Pattern& pattern, const RollSettings& roll,
                         const Translate& translate = {});

}  // namespace hxr4c

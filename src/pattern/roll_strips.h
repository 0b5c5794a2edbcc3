#pragma once
// A piece wider than the fabric's roll is cut in strips along the grain and joined again: each
// strip takes a joining seam's allowance along the edges where it meets its neighbours, and
// matching notches there, the edge named "join to …" the neighbour.

#include <vector>

#include "pattern/pattern.h"
#include "wing_model/translate.h"

namespace hxr4c {

struct RollSplit {
    double roll_width_mm = 1500;
    double join_allowance_mm = 10;
};

// The notches along a joining seam stand about this far apart, at least two of them.
inline constexpr double kJoinNotchSpacingMm = 300;

// The piece as it is when its cut line fits across the roll, else as the fewest strips of equal
// width that do, left to right, each labelled with its number and its joins named after the
// neighbour ("join to strip 2"), in the builder's language. A PatternFailure when the roll is
// not wider than two joining allowances.
std::vector<Piece> strips_for_roll(const Piece& piece, const RollSplit& split,
                                   const Translate& translate = {});

// Every piece of the pattern wider than the roll in its strips, laid out again.
void split_for_roll(Pattern& pattern, const RollSplit& split, const Translate& translate = {});

}  // namespace hxr4c

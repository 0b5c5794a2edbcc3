#pragma once
// Moving a piece as a whole: shifted, turned end for end, mirrored, every point and direction of
// it together, so that its marks stay where they belong on its outline.

#include "pattern/pattern.h"

namespace hxr4c {

// The upright box round an outline.
Box box_of(const Outline& outline);

void shift(Piece& piece, Point2 by);

// The piece mirrored across the grain (x to -x) and/or turned by 180°, its outlines still running
// counterclockwise with their edges' kinds and names, its texts placed again so that they read
// upright.
Piece turned(const Piece& piece, bool mirrored, bool half_turn);

}  // namespace hxr4c

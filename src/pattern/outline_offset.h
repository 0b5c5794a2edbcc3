#pragma once
// The polygon work of the pattern, done by Clipper: a piece's cut line from its sewn line and the
// allowance of each edge, and the checks that outlines neither cross themselves nor each other.

#include <vector>

#include "pattern/pattern.h"

namespace hxr4c {

// The sewn outline widened edge by edge: each edge by the allowance of its kind, its ends carried
// square past the corners, all joined into one outline running counterclockwise.
Outline cut_outline(const Outline& sew, const std::vector<EdgeKind>& kinds,
                    const CanopyAllowances& allowances);

// Whether an outline crosses or touches itself (or encloses no area).
bool crosses_itself(const Outline& outline);

// Whether two outlines share any area.
bool outlines_overlap(const Outline& a, const Outline& b);

// The parts of an outline inside an upright box, each counterclockwise.
std::vector<Outline> clipped_to(const Outline& outline, const Box& box);

// The area an outline encloses, mm².
double area_of(const Outline& outline);

// Whether `point` lies inside `outline`, at least `margin_mm` from its edges.
bool lies_inside(const Outline& outline, Point2 point, double margin_mm);

}  // namespace hxr4c

#pragma once
// Hanging one row of the canopy from its bridles: each point where the circle of its canopy step
// around the point before it meets the circle of its line's length around the line's anchor.
// Lengths in cm, in the profile plane.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "profile/geometry.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

// One row as the walk along it needs it.
struct RowHanging {
    int first = 1;  // the first point that carries a bridle (2 on row A)
    int last = 0;   // the row's last point
    std::span<const double> step;
    std::span<const double> point_length;
    std::span<const std::int16_t> brake_flag;
    PlanePoint brake_anchor;
};

// What the walk found. Bridle i ends at point first + i; `reached[i]` says whether its line could
// reach from the point before it, and `placed` how many bridle points were placed. An arithmetic
// failure stops the walk where it happens and is kept in `failure`: the points and flags before
// it stay.
struct RowWalk {
    std::array<bool, 16> reached{};
    int placed = 0;
    std::optional<RunFailure> failure;
    int failed_point = -1;  // the point being placed when the failure came
};

// Places point 0 on the base ray at its line's length, on row A point 1 by the triangle of the
// nose, then every bridle point. A line that cannot reach (the circles do not meet) leaves its
// point straight below the point before it, at the step's distance, and the walk goes on from
// there. The points are stored in single precision in `profile_x` and `profile_y` as they are
// placed, and each step continues from the stored point.
RowWalk place_row(const RowHanging& row, std::span<float> profile_x, std::span<float> profile_y);

}  // namespace hxr4c

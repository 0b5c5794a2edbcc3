#include "profile/row_placement.h"

#include <cmath>

#include "profile/profile_results.h"
#include "profile/row_geometry.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

// The base ray's direction, taken once.
const double kBaseCos = trig::cos(kBaseAngle);
const double kBaseSin = trig::sin(kBaseAngle);

class Walk {
public:
    Walk(std::span<float> x, std::span<float> y) : x_(x), y_(y) {}

    PlanePoint point(int k) const { return {at(x_, k), at(y_, k)}; }

    void store(int k, double x, double y) {
        at(x_, k) = to_single(x);
        at(y_, k) = to_single(y);
    }

    // A point on the base ray at `length` from the bridle point.
    void store_on_base_ray(int k, double length) { store(k, kBaseCos * length, kBaseSin * length); }

private:
    std::span<float> x_;
    std::span<float> y_;
};

void walk_row(const RowHanging& row, Walk& walk, RowWalk& found) {
    const std::span<const double> pl = row.point_length;
    found.failed_point = 0;
    walk.store_on_base_ray(0, pl[0]);
    if (row.first == 2) {
        found.failed_point = 1;
        // Row A's nose: point 1 closes the triangle of the first two lines and the first step.
        const double step = row.step[1];
        const double gamma =
            arc_cos(checked_div(pl[0] * pl[0] + pl[1] * pl[1] - step * step, 2 * pl[0] * pl[1]));
        const trig::SinCos angle = trig::sincos(gamma + kBaseAngle);
        walk.store(1, angle.cos * pl[1], angle.sin * pl[1]);
    }
    for (int k = row.first; k <= row.last; ++k) {
        found.failed_point = k;
        const PlanePoint previous = walk.point(k - 1);
        const PlanePoint anchor = line_anchor(row.brake_anchor, at(row.brake_flag, k));
        const CircleCrossing c = circle_intersection(previous.x, previous.y, at(row.step, k),
                                                     anchor.x, anchor.y, at(pl, k));
        walk.store(k, c.x, c.y);
        at(std::span(found.reached), k - row.first) = c.found;
        found.placed = k - row.first + 1;
    }
    found.failed_point = -1;
}

}  // namespace

RowWalk place_row(const RowHanging& row, std::span<float> profile_x, std::span<float> profile_y) {
    RowWalk found;
    Walk walk(profile_x, profile_y);
    try {
        walk_row(row, walk, found);
    } catch (const RunFailure& failure) {
        found.failure = failure;
    }
    return found;
}

}  // namespace hxr4c

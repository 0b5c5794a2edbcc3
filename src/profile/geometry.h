#pragma once
// Plane geometry of the profile solver, in the profile plane (cm, the bridle point at the origin,
// x to the right, y up). Each primitive reports an arithmetic failure (centres level, vertical or
// parallel lines, an arc cosine outside its domain, an overflow) as a RunFailure instead of
// returning a number that is not finite.

#include "wing_model/checked_math.h"

namespace hxr4c {

// π as the kite's formulas write it.
inline constexpr double kPi = 3.1415926;

struct CircleCrossing {
    double x = 0;
    double y = 0;
    bool found = false;
};

struct PlanePoint {
    double x = 0;
    double y = 0;
};

// The two crossings below are the solver's innermost steps and are defined here, inline, so that
// each row's loop carries no call.

// The crossing with the larger x of the circle around (x1, y1) with radius r1 and the circle
// around (x2, y2) with radius r2. When the circles do not meet, the point r1 straight below the
// first centre, not found. The centres must not be level.
[[gnu::always_inline]] inline CircleCrossing circle_intersection(double x1, double y1, double r1,
                                                                 double x2, double y2, double r2) {
    const double p1 = x1 * x1 + y1 * y1;
    const double p2 = x2 * x2 + y2 * y2;
    const double dy = y1 - y2;
    const double k = finite_or_fail(r2 * r2 + p1 - p2 - r1 * r1);
    const double v = checked_div((x2 - x1) * (x2 - x1), (y2 - y1) * (y2 - y1)) + 1;
    const double s =
        -(checked_div(k * (x1 - x2), 2 * dy * dy) + x2 + checked_div((x2 - x1) * y2, dy));
    const double c =
        p2 + checked_div(k * (-2 * y2), 2 * dy) + checked_div(k * k, 4 * dy * dy) - r2 * r2;
    const double disc = finite_or_fail(s * s - c * v);
    if (disc >= 0) {
        const double x = checked_div(checked_sqrt(disc) - s, v);
        const double y = checked_div(k + (x2 - x1) * 2 * x, 2 * dy);
        return {x, y, true};
    }
    return {x1, finite_or_fail(y1 - r1), false};
}

// Where the line through (x1, y1) and (x2, y2) crosses the line through (x3, y3) and (x4, y4).
// Neither line may be vertical, and they must not be parallel.
inline PlanePoint line_intersection(double x1, double y1, double x2, double y2, double x3,
                                    double y3, double x4, double y4) {
    const double m1 = checked_div(y2 - y1, x2 - x1);
    const double b1 = finite_or_fail(y1 - x1 * m1);
    const double m2 = checked_div(y4 - y3, x4 - x3);
    const double b2 = finite_or_fail(y3 - x3 * m2);
    const double x = checked_div(b2 - b1, m1 - m2);
    const double y = checked_div(m2 * b1 - m1 * b2, m2 - m1);
    return {x, y};
}

// Arc cosine in radians of c in -1..1; arc_cos(1) is 0 exactly and arc_cos(-1) is π.
double arc_cos(double c);

// The distance of p from the origin.
inline double length(PlanePoint p) { return checked_sqrt(p.x * p.x + p.y * p.y); }

}  // namespace hxr4c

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

// The crossing with the larger x of the circle around (x1, y1) with radius r1 and the circle
// around (x2, y2) with radius r2. When the circles do not meet, the point r1 straight below the
// first centre, not found. The centres must not be level.
CircleCrossing circle_intersection(double x1, double y1, double r1, double x2, double y2,
                                   double r2);

// Where the line through (x1, y1) and (x2, y2) crosses the line through (x3, y3) and (x4, y4).
// Neither line may be vertical, and they must not be parallel.
PlanePoint line_intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4);

// Arc cosine in radians of c in -1..1; arc_cos(1) is 0 exactly and arc_cos(-1) is π.
double arc_cos(double c);

// The distance of p from the origin.
inline double length(PlanePoint p) { return checked_sqrt(p.x * p.x + p.y * p.y); }

}  // namespace hxr4c

#include "profile/geometry.h"

#include <cmath>

#include "wing_model/checked_math.h"
#include "wing_model/run_failure.h"
#include "wing_model/trig.h"

namespace hxr4c {

CircleCrossing circle_intersection(double x1, double y1, double r1, double x2, double y2,
                                   double r2) {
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

PlanePoint line_intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4) {
    const double m1 = checked_div(y2 - y1, x2 - x1);
    const double b1 = finite_or_fail(y1 - x1 * m1);
    const double m2 = checked_div(y4 - y3, x4 - x3);
    const double b2 = finite_or_fail(y3 - x3 * m2);
    const double x = checked_div(b2 - b1, m1 - m2);
    const double y = checked_div(m2 * b1 - m1 * b2, m2 - m1);
    return {x, y};
}

double arc_cos(double c) {
    if (c == 1) {
        return 0;
    }
    if (!(std::fabs(c) <= 1)) {
        throw RunFailure("arc cosine outside -1..1");
    }
    if (c == -1) {
        return 4 * trig::atan(1.0);  // the limit of the formula below
    }
    return trig::atan(-c / std::sqrt(1 - c * c)) + 2 * trig::atan(1.0);
}

}  // namespace hxr4c

#include "profile/geometry.h"

#include <cmath>

#include "wing_model/checked_math.h"
#include "wing_model/run_failure.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

// π/2 and π as the formula below has always taken them, from the arc tangent of 1, once.
const double kQuarterTurn = 2 * trig::atan(1.0);
const double kHalfTurn = 4 * trig::atan(1.0);

}  // namespace

double arc_cos(double c) {
    if (c == 1) {
        return 0;
    }
    if (!(std::fabs(c) <= 1)) {
        throw RunFailure("arc cosine outside -1..1");
    }
    if (c == -1) {
        return kHalfTurn;  // the limit of the formula below
    }
    return trig::atan(-c / std::sqrt(1 - c * c)) + kQuarterTurn;
}

}  // namespace hxr4c

#include "profile/geometry.h"

#include <cmath>

#include "wing_model/checked_math.h"
#include "wing_model/run_failure.h"
#include "wing_model/trig.h"

namespace hxr4c {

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

#pragma once
// Arithmetic that reports what the kite's formulas cannot do instead of carrying on with a number
// that is not finite: a division by zero, the square root of a negative, an overflow. Each is a
// RunFailure, which ends the running command. Inline, because the solver calls them in its
// innermost steps; only the failure itself is out of line.

#include <cmath>
#include <limits>

namespace hxr4c {

// Throws RunFailure(reason).
[[noreturn]] void fail_arithmetic(const char* reason);

inline double finite_or_fail(double x) {
    if (!std::isfinite(x)) {
        fail_arithmetic("overflow");
    }
    return x;
}

inline double checked_div(double a, double b) {
    if (b == 0) {
        fail_arithmetic("division by zero");
    }
    return finite_or_fail(a / b);
}

inline double checked_sqrt(double a) {
    if (!(a >= 0)) {
        fail_arithmetic("square root of a negative number");
    }
    return finite_or_fail(std::sqrt(a));
}

// A value stored in single precision, as the profiles are.
inline float to_single(double x) {
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) {
        fail_arithmetic("overflow in single precision");
    }
    return static_cast<float>(x);
}

}  // namespace hxr4c

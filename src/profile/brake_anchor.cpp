#include "profile/brake_anchor.h"

#include <cmath>

#include "profile/row_geometry.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

BrakeSpan brake_span(std::span<const double> A_step, std::span<const std::int16_t> A_brake_flag,
                     int A_bridles, double R) {
    double braked = 0;
    double free = 0;
    for (int k = 2; k <= A_bridles + 1; ++k) {
        (at(A_brake_flag, k) != 0 ? braked : free) += at(A_step, k);
    }
    BrakeSpan span;
    span.braked_half = braked / 2;
    const double free_half = free / 2;
    span.spread = span.braked() ? checked_div(span.braked_half + free_half, R) : 0;
    span.chord = 2 * R * trig::sin(span.spread / 2);
    return span;
}

double handle_offset(const BrakeSpan& span, double handle, double R) {
    return 0.9 * (handle + checked_div(2000 * (span.chord - handle), R + 2000));
}

PlanePoint brake_anchor(const BrakeSpan& span, double offset) {
    const double phi = kBaseAngle - span.spread - kPi / 2;
    const trig::SinCos angle = trig::sincos(phi);
    return {finite_or_fail(angle.cos * offset), finite_or_fail(angle.sin * offset)};
}

}  // namespace hxr4c

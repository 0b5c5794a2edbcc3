#include "profile/junctions.h"

#include <array>
#include <cmath>

#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

void find_junctions(const RowLines& lines, RowView v) {
    const int f = lines.first;
    const int l = lines.last;
    const double P = lines.primary;

    // Direction of each bridle line seen from its anchor, taken as pointing upwards.
    std::array<double, 16> psi{};
    for (int k = f; k <= l; ++k) {
        const double dx =
            at(v.profile_x, k) - line_anchor(lines.brake_anchor, at(v.brake_flag, k)).x;
        at(std::span<double>(psi), k) = arc_cos(checked_div(dx, at(lines.point_length, k)));
    }

    v.junctions = 0;
    at(v.brake_flag, l + 1) = static_cast<std::int16_t>(l + 1);
    int d = f;
    while (d <= l) {
        const int j = v.junctions;
        const std::int16_t flag = at(v.brake_flag, d);
        if (flag == at(v.brake_flag, d + 1)) {
            const double mu = (at(std::span<double>(psi), d + 1) + psi[static_cast<size_t>(d)]) / 2;
            const trig::SinCos angle = trig::sincos(mu);
            at(v.junction_x, j) = to_single(P * angle.cos);
            at(v.junction_y, j) = to_single(P * angle.sin);
            at(v.junction_paired, j) = 1;
            const PlanePoint anchor = line_anchor(lines.brake_anchor, flag);
            for (const int p : {d, d + 1}) {
                const double dx =
                    at(v.profile_x, p) - (anchor.x + v.junction_x[static_cast<size_t>(j)]);
                const double dy =
                    at(v.profile_y, p) - (anchor.y + v.junction_y[static_cast<size_t>(j)]);
                at(v.upper_length, p - f) = length({dx, dy});
            }
            d += 2;
        } else {
            at(v.junction_x, j) = at(v.profile_x, d);
            at(v.junction_y, j) = at(v.profile_y, d);
            at(v.junction_paired, j) = 0;
            at(v.upper_length, d - f) = finite_or_fail(at(lines.length_std, d - f) - P);
            d += 1;
        }
        ++v.junctions;
    }
}

}  // namespace hxr4c

#include "profile/measures.h"

#include <algorithm>

#include "wing_model/checked_math.h"
#include "wing_model/number_text.h"

namespace hxr4c {

double angle_of_attack(const ProfileResults& r, int A_bridles) {
    const ConstRowView a = r.row(Row::A);
    const PlanePoint M = profile_point(a, A_bridles / 2);
    const PlanePoint p1 = profile_point(a, 1);
    const PlanePoint pn = profile_point(a, A_bridles + 1);
    const PlanePoint D{pn.x - p1.x, pn.y - p1.y};
    const double c = checked_div(D.y * -M.x + D.x * M.y, length(D) * length(M));
    return finite_or_fail((180 / kPi) * arc_cos(c));
}

double thickness_ratio(const ProfileResults& r, int A_bridles) {
    const ConstRowView a = r.row(Row::A);
    const PlanePoint p1 = profile_point(a, 1);
    const PlanePoint pn = profile_point(a, A_bridles + 1);
    double depth = 0;
    for (int k = 2; k <= A_bridles; ++k) {
        const PlanePoint anchor = line_anchor(r, at(a.brake_flag, k));
        const PlanePoint pk = profile_point(a, k);
        const PlanePoint q =
            line_intersection(p1.x, p1.y, pn.x, pn.y, anchor.x, anchor.y, pk.x, pk.y);
        depth = std::max(depth, length({pk.x - q.x, pk.y - q.y}));
    }
    return checked_div(depth, length({pn.x - p1.x, pn.y - p1.y}));
}

std::string aoa_text(double degrees, DecimalMark mark) {
    return format_fixed(degrees, 1, mark.symbol()) + "°";
}

std::string thickness_text(double ratio, DecimalMark mark) {
    return format_fixed(ratio * 100, 1, mark.symbol()) + "%";
}

}  // namespace hxr4c

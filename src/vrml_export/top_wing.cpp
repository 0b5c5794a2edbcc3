#include "vrml_export/top_wing.h"

#include <cmath>

#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

FaceSet top_wing(const ModelInputs& in, const BWing& b_wing) {
    constexpr int kRows = 22;
    constexpr int kStations = 41;
    constexpr double kRightAngle = 1.5707963;
    SectionTable table;

    // Row 0: the section of B bridle 0.
    for (int j = 0; j < kStations; ++j) {
        table.at(0, j) = b_wing.grid.at(0, j);
    }

    // Row 1: an arc of length 0.77 H from the root, bending down as it runs outward, set on row A
    // point 2 as the panel's rows are.
    const PlanePoint p2 = row_A_point(in, 2);
    const double L2 = checked_sqrt(p2.x * p2.x + p2.y * p2.y);
    const double px = checked_div(p2.x, L2);
    const double py = checked_div(p2.y, L2);
    const double rho = 0.75 * 0.77 * in.H;
    const double arc_angle = checked_div(0.77 * in.H, rho);
    for (int j = 0; j < kStations; ++j) {
        const double beta = kRightAngle - j * arc_angle / 40;
        const double s = rho * trig::cos(beta) - rho * trig::cos(kRightAngle);
        const double h = rho * trig::sin(beta) - rho * trig::sin(kRightAngle);
        table.at(1, j) = {s, (h + L2) * py, -(h + L2) * px};
    }
    const Point3 base = table.at(1, 0);

    // Rows 2 … 21: straight rows at the depth of successive points of the nose's circle, shorter
    // from row to row, tilted inward.
    const double nose_radius = in.H / kPi;
    const double mu = arc_cos(px);
    const double tilt = kPi / 40 - 0.78539815;
    for (int a = 1; a <= 20; ++a) {
        const double beta = a * kPi / 20 + mu;
        const double ya = nose_radius * trig::sin(beta) + trig::sin(mu) * (L2 - nose_radius);
        const double za = -nose_radius * trig::cos(beta) - trig::cos(mu) * (L2 - nose_radius);
        const double shrink = 1 - 0.999 * (a - 1) / 19;
        for (int j = 0; j < kStations; ++j) {
            const Point3& on_base = table.at(1, j);
            const double dy = on_base.y - base.y;
            const double r = checked_sqrt(dy * dy + on_base.x * on_base.x);
            table.at(a + 1, j) = {
                r * shrink * trig::cos(tilt) - (ya - base.y) * trig::sin(tilt),
                base.y + r * shrink * trig::sin(tilt) + (ya - base.y) * trig::cos(tilt), za};
        }
    }
    return surface(table, 0, kRows, kStations);
}

}  // namespace hxr4c

#include "vrml_export/centre_panel.h"

#include <cmath>

#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/run_failure.h"
#include "wing_model/trig.h"

namespace hxr4c {

double PanelArc::theta(int j) const { return j * (angle / 20) - angle / 2; }

PanelArc panel_arc(double B) {
    PanelArc arc;
    arc.radius = ((389.2 / 3) / 2) * B / 100;
    arc.angle = checked_div(B, arc.radius);
    arc.rise_m = arc.radius * trig::cos(arc.angle / 2) / 100;
    arc.span_offset_m = arc.radius * trig::sin(arc.angle / 2) / 100;
    return arc;
}

PlanePoint row_A_point(const ModelInputs& in, int k) {
    return profile_point(in.results.row(Row::A), k);
}

void build_panel_grid(const ModelInputs& in, const PanelArc& arc, SectionTable& grid) {
    const double R = arc.radius;
    for (int i = 2; i <= in.A_bridles + 1; ++i) {
        const PlanePoint p = row_A_point(in, i);
        const double L = checked_sqrt(p.x * p.x + p.y * p.y);
        const double u = checked_div(p.x, L);
        const double v = checked_div(p.y, L);
        for (int j = 0; j < PanelArc::kStations; ++j) {
            const double theta = arc.theta(j);
            const double s = R * trig::sin(theta) + 100 * arc.span_offset_m;
            const double h = R * trig::cos(theta) - 100 * arc.rise_m;
            grid.at(i - 2, j) = {s, (h + L) * v, -(h + L) * u};
        }
    }
}

FaceSet main_body(const ModelInputs& in, const SectionTable& grid) {
    return surface(grid, 0, in.A_bridles, PanelArc::kStations);
}

namespace {

// The tube's numbers are only written later, with the rest of the world; a value that is not
// finite is caught here so that the failure names the nose.
void require_finite(const NoseExtrusion& nose) {
    const auto finite = [](double x) {
        if (!std::isfinite(x)) {
            throw RunFailure("a coordinate that is not a finite number");
        }
    };
    for (const CrossSectionPoint& p : nose.cross_section) {
        finite(p.x);
        finite(p.z);
    }
    for (const WorldPoint& p : nose.spine) {
        finite(p.x);
        finite(p.y);
        finite(p.z);
    }
}

}  // namespace

NoseExtrusion nose(const ModelInputs& in, const PanelArc& arc) {
    const PlanePoint p2 = row_A_point(in, 2);
    const double R = arc.radius;
    const double c = arc.rise_m;
    const double d = arc.span_offset_m;

    // The first A bridle's direction seen from the bridle point.
    const double u = checked_div(p2.x, in.A_length_std0);
    const double v = trig::sin(arc_cos(u));

    NoseExtrusion nose;
    nose.spine.push_back({-d, to_single(p2.y / 100), to_single(-p2.x / 100)});
    for (int j = 1; j < PanelArc::kStations; ++j) {
        const double theta = arc.theta(j);
        const double q = R * trig::cos(theta) / 100 - c;
        nose.spine.push_back({R * trig::sin(theta) / 100, p2.y / 100 + v * q, -p2.x / 100 - u * q});
    }
    nose.turn_rad = kPi / 2;

    // A half circle of arc length H on the inner side, from (0, 0) to (0, 2ρ).
    const double rho = in.H / kPi;
    for (int k = 0; k < PanelArc::kStations; ++k) {
        const double t = k * kPi / 20 - kPi;
        nose.cross_section.push_back(
            {rho * trig::sin(t) / 100, in.H / 314.15926 + rho * trig::cos(t) / 100});
    }
    require_finite(nose);
    return nose;
}

}  // namespace hxr4c

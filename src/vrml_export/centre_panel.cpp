#include "vrml_export/centre_panel.h"

#include <cmath>

#include "vrml_export/vrml_number.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"

namespace hxr4c {

double PanelArc::theta(int j) const { return j * (angle / 20) - angle / 2; }

PanelArc panel_arc(double B) {
    PanelArc arc;
    arc.radius = ((389.2 / 3) / 2) * B / 100;
    arc.angle = checked_div(B, arc.radius);
    arc.rise_m = arc.radius * std::cos(arc.angle / 2) / 100;
    arc.span_offset_m = arc.radius * std::sin(arc.angle / 2) / 100;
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
            const double s = R * std::sin(theta) + 100 * arc.span_offset_m;
            const double h = R * std::cos(theta) - 100 * arc.rise_m;
            grid.at(i - 2, j) = {s, (h + L) * v, -(h + L) * u};
        }
    }
}

FaceSet main_body(const ModelInputs& in, const SectionTable& grid) {
    return surface(grid, 0, in.A_bridles, PanelArc::kStations);
}

NoseExtrusion nose(const ModelInputs& in, const PanelArc& arc) {
    constexpr char kCr = '\r';
    const PlanePoint p2 = row_A_point(in, 2);
    const double R = arc.radius;
    const double c = arc.rise_m;
    const double d = arc.span_offset_m;

    // The first A bridle's direction seen from the bridle point.
    const double u = checked_div(p2.x, in.A_length_std0);
    const double v = std::sin(arc_cos(u));

    NoseExtrusion nose;
    std::string& spine = nose.spine;
    append_vrml_number(spine, -d);
    spine += ' ';
    append_vrml_number(spine, to_single(p2.y / 100));
    spine += ' ';
    append_vrml_number(spine, to_single(-p2.x / 100));
    spine += ", ";
    spine += kCr;
    for (int j = 1; j < PanelArc::kStations; ++j) {
        const double theta = arc.theta(j);
        const double q = R * std::cos(theta) / 100 - c;
        append_vrml_number(spine, R * std::sin(theta) / 100);
        spine += ' ';
        append_vrml_number(spine, p2.y / 100 + v * q);
        spine += ' ';
        append_vrml_number(spine, -p2.x / 100 - u * q);
        spine += ", ";
        spine += kCr;
    }

    for (int j = 0; j < PanelArc::kStations; ++j) {
        nose.orientation += "0 1 0 ";
        append_vrml_number(nose.orientation, kPi / 2);
        nose.orientation += ", ";
        nose.orientation += kCr;
    }

    // A half circle of arc length H on the inner side, from (0, 0) to (0, 2ρ).
    const double rho = in.H / kPi;
    nose.cross_section += kCr;
    for (int k = 0; k < PanelArc::kStations; ++k) {
        const double t = k * kPi / 20 - kPi;
        nose.cross_section += ", ";
        append_vrml_number(nose.cross_section, rho * std::sin(t) / 100);
        nose.cross_section += ' ';
        append_vrml_number(nose.cross_section, in.H / 314.15926 + rho * std::cos(t) / 100);
        nose.cross_section += kCr;
    }
    return nose;
}

}  // namespace hxr4c

#include "vrml_export/side_wings.h"

#include <cmath>
#include <string>

#include "vrml_export/model_failure.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

// Row C runs at 22.5° to row A, row B at 45°.
const double kEighth = kPi / 8;
const double kQuarter = kPi / 4;

double lerp(double lower, double upper, double c, double c_lower, double c_upper) {
    return lower + checked_div((upper - lower) * (c - c_lower), c_upper - c_lower);
}

double span_axis_distance(const Point3& p) { return checked_sqrt(p.y * p.y + p.z * p.z); }

void store(SectionTable& grid, int row, const std::vector<Point3>& stations) {
    for (size_t j = 0; j < stations.size(); ++j) {
        grid.at(row, static_cast<int>(j)) = stations[j];
    }
}

}  // namespace

CWing build_C_wing(const ModelInputs& in, const PanelArc& arc) {
    CWing wing;
    const double g = in.C_C * trig::cos(kEighth);
    const double e = in.C_C * trig::sin(kEighth);
    double k = in.A - in.H - in.C_bridles * g;
    double w = in.C - in.C_bridles * e;
    for (int i = 0; i < in.C_bridles; ++i) {
        k = k + g;
        w = w + e;
        building("the wing section of C bridle " + std::to_string(i + 1), [&] {
            // Every C section spans the same angle C / R as the panel's arc.
            const double radius = arc.radius * w / in.C;
            const double position = checked_div(k, in.A_A);
            const PlacedSection placed =
                place_on_panel_edge(arc_section(w, radius, 20), panel_edge_at(in, position),
                                    bridle_reach(in, Row::C, i + 1), ChordSlope::level);
            store(wing.grid, i, placed.stations);
            at(std::span(wing.attach), i) = placed.attach;
            at(std::span(wing.chord_position), i) = position;
        });
        if (i == 0) {
            wing.first_position_cm = k;
        }
    }
    return wing;
}

CLinePoint c_line_at(const ModelInputs& in, const CWing& c_wing, double chord_position) {
    int l = 0;
    while (l < in.C_bridles && at(std::span(c_wing.chord_position), l) < chord_position) {
        ++l;
    }
    if (l == in.C_bridles) {
        throw PartProblem("lies beyond the last C bridle, so it has no C section to start from");
    }
    if (l == 0) {
        throw PartProblem("lies ahead of the first C bridle, so it has no C section to start from");
    }
    const double lower = c_wing.chord_position[static_cast<size_t>(l - 1)];
    const double upper = c_wing.chord_position[static_cast<size_t>(l)];
    const Point3& a = c_wing.attach[static_cast<size_t>(l - 1)];
    const Point3& b = c_wing.attach[static_cast<size_t>(l)];
    return {lerp(a.x, b.x, chord_position, lower, upper),
            lerp(span_axis_distance(a), span_axis_distance(b), chord_position, lower, upper)};
}

namespace {

// Section i of the B wing, at `position` along row A; returns the angle it was turned by.
double store_section(BWing& wing, int i, const PlacedSection& placed, double position) {
    store(wing.grid, i, placed.stations);
    at(std::span(wing.attach), i) = placed.attach;
    at(std::span(wing.chord_position), i) = position;
    return placed.turn;
}

// Towards the tip the wing narrows from the last B bridle to the last C attachment point: nine
// rows turned as the last B section was, then a last row closed on that point.
void add_tip_rows(const ModelInputs& in, const CWing& c_wing, double turn, BWing& wing) {
    const double root2 = std::sqrt(2.0);
    const double narrowing = 1 - trig::tan(kEighth);
    for (int r = 0; r < 9; ++r) {
        building("the wing tip", [&] {
            const double tip_k = in.F / root2 - in.H + (r + 1) * (in.A - in.F / root2) / 10;
            const double tip_w =
                narrowing * in.F / root2 -
                (r + 1) * (in.A - in.F / root2) / 10 * (trig::tan(kEighth) + trig::tan(kQuarter));
            const double radius1 = 40 * in.B / 100;
            const SectionShape shape = radius1 * kPi / 2 > tip_w
                                           ? cut_quarter_circle(tip_w, radius1)
                                           : two_part_section(tip_w, radius1, 80 * in.B / 100, 20);
            const double position = checked_div(tip_k, in.A_A);
            const CLinePoint root = c_line_at(in, c_wing, position);
            store(wing.grid, in.B_bridles + r,
                  turn_on_c_line(shape, panel_edge_at(in, position), root.x, root.radius, turn));
        });
    }
    const Point3 tip = at(std::span(c_wing.attach), in.C_bridles - 1);
    for (int j = 0; j <= 20; ++j) {
        wing.grid.at(in.B_bridles + 9, j) = tip;
    }
    wing.rows = in.B_bridles + 10;
}

}  // namespace

BWing build_B_wing(const ModelInputs& in, const CWing& c_wing) {
    BWing wing;
    const double root2 = std::sqrt(2.0);
    const double g = in.B_B / root2;
    const double half_F = in.F / root2;  // F along row A
    const double narrowing = 1 - trig::tan(kEighth);
    double k = in.F / root2 - in.B_bridles * in.B_B / root2 - in.H;
    double w = (in.F - in.B_bridles * in.B_B) / root2;
    bool first_part = true;
    double turn = 0;

    for (int i = 0; i < in.B_bridles; ++i) {
        k = k + g;
        const std::string part = "the wing section of B bridle " + std::to_string(i + 1);
        if (first_part && k <= c_wing.first_position_cm) {
            w = w + g;
            building(part, [&] {
                const double radius1 = 80 * in.B / 100 * w / half_F;
                const double radius2 = 160 * in.B / 100 * w / half_F;
                const double position = checked_div(k, in.A_A);
                const PlacedSection placed = place_on_panel_edge(
                    two_part_section(w, radius1, radius2, 40), panel_edge_at(in, position),
                    bridle_reach(in, Row::B, i + 1), ChordSlope::own);
                turn = store_section(wing, i, placed, position);
            });
            wing.last_first_part = i;
            continue;
        }
        if (first_part) {
            // The crossing row: from here on the B sections start on the C line.
            if (wing.last_first_part < 0) {
                throw ModelFailure(
                    "no B bridle lies ahead of the first C bridle along row A, so the B wing has "
                    "no section on the centre panel to start from (a smaller C spacing or fewer C "
                    "bridles leave room for one)");
            }
            w = w - (wing.last_first_part + 1) * g * trig::tan(kEighth);
            first_part = false;
        }
        w = w + g * narrowing;
        building(part, [&] {
            const double radius1 = 40 * in.B / 100 * w / (narrowing * in.F / root2);
            const double radius2 = 80 * in.B / 100 * w / (narrowing * in.F / root2);
            const double position = checked_div(k, in.A_A);
            const CLinePoint root = c_line_at(in, c_wing, position);
            const PlacedSection placed = place_on_c_line(
                two_part_section(w, radius1, radius2, 20), panel_edge_at(in, position), root.x,
                root.radius, bridle_reach(in, Row::B, i + 1));
            turn = store_section(wing, i, placed, position);
        });
    }
    if (wing.last_first_part < 0) {
        throw ModelFailure("row B has no bridle");
    }

    add_tip_rows(in, c_wing, turn, wing);
    return wing;
}

}  // namespace hxr4c

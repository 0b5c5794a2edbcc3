#include "vrml_export/wing_section.h"

#include <cmath>

#include "vrml_export/model_failure.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

// Quarter circle, and the full circle as the B sections' formulas write them.
constexpr double kQuarterAngle = 1.5707963;
constexpr double kFullTurn = 6.2831852;

double chord_of(const SectionShape& shape) {
    const double ds = shape.back().x - shape.front().x;
    const double dh = shape.back().y - shape.front().y;
    return checked_sqrt(ds * ds + dh * dh);
}

// The slope of the chord of a section's own shape, negative when it falls.
double chord_slope(const SectionShape& shape, double chord) {
    const double slope = arc_cos(checked_div(shape.back().x - shape.front().x, chord));
    return shape.back().y < 0 ? -slope : slope;
}

void check_width(double width) {
    if (!(width > 0)) {
        throw PartProblem("has no width left");
    }
}

}  // namespace

SectionShape arc_section(double width, double radius, int steps) {
    check_width(width);
    const double angle = checked_div(width, radius);
    SectionShape shape;
    for (int j = 0; j <= steps; ++j) {
        const double theta = j * angle / steps - angle / 2;
        shape.push_back({radius * trig::sin(theta) + radius * trig::sin(angle / 2),
                         radius * trig::cos(theta) - radius * trig::cos(angle / 2)});
    }
    return shape;
}

SectionShape cut_quarter_circle(double width, double radius) {
    check_width(width);
    const double quarter = kPi / 4;
    SectionShape shape;
    for (int j = 0; j <= 20; ++j) {
        const double theta = j * checked_div(width, radius) / 20 - quarter;
        shape.push_back({radius * trig::sin(theta) + radius * trig::sin(quarter),
                         radius * trig::cos(theta) - radius * trig::cos(quarter)});
    }
    return shape;
}

SectionShape two_part_section(double width, double radius1, double radius2, int steps) {
    check_width(width);
    const double quarter = kPi / 4;
    const double quarter_length = radius1 * kFullTurn / 4;
    const double on_circle = std::floor(checked_div(quarter_length, width) * (steps + 1));
    if (!(on_circle >= 0)) {
        throw RunFailure("a quarter circle of negative length");
    }
    // Stations past the last are never written: a quarter circle longer than the section is cut.
    const int n = on_circle > steps ? steps + 1 : static_cast<int>(on_circle);
    SectionShape shape;
    for (int j = 0; j <= steps && j <= n; ++j) {
        // Station 0 starts the quarter circle even when no further station lies on it.
        const double theta =
            j == 0 ? -kQuarterAngle / 2 : j * kQuarterAngle / on_circle - kQuarterAngle / 2;
        shape.push_back({radius1 * trig::sin(theta) + radius1 * trig::sin(quarter),
                         radius1 * trig::cos(theta) - radius1 * trig::cos(quarter)});
    }
    if (n < steps) {
        const PlanePoint end = shape.back();
        const double step = checked_div(checked_div(width - quarter_length, radius2), steps - n);
        for (int j = n + 1; j <= steps; ++j) {
            const double t = (j - n) * step;
            shape.push_back(
                {end.x - radius2 * trig::sin(quarter) + radius2 * trig::sin(quarter + t),
                 end.y + radius2 * trig::cos(quarter) - radius2 * trig::cos(quarter - t)});
        }
    }
    return shape;
}

PanelEdgePoint panel_edge_at(const ModelInputs& in, double chord_position) {
    const double whole = std::floor(chord_position);
    const int last_point = in.A_bridles + 1;
    // Points n + 2 and n + 3 of row A; points 0 and 1 (the nose) count as the profile's start.
    if (!(whole + 3 <= last_point)) {
        throw PartProblem("would start beyond the last A bridle");
    }
    if (!(whole + 2 >= 0)) {
        throw PartProblem("would start ahead of the nose");
    }
    const int n = static_cast<int>(whole);
    const ConstRowView a = in.results.row(Row::A);
    const double fraction = chord_position - n;
    const PlanePoint p2 = profile_point(a, n + 2);
    const PlanePoint p3 = profile_point(a, n + 3);
    PanelEdgePoint edge;
    edge.root = {fraction * (p3.x - p2.x) + p2.x, fraction * (p3.y - p2.y) + p2.y};
    edge.length = checked_sqrt(edge.root.x * edge.root.x + edge.root.y * edge.root.y);
    edge.ux = checked_div(edge.root.x, edge.length);
    edge.uy = checked_div(edge.root.y, edge.length);
    return edge;
}

double bridle_reach(const ModelInputs& in, Row row, int point) {
    const PlanePoint p = profile_point(in.results.row(row), point);
    return checked_sqrt(p.x * p.x + p.y * p.y);
}

PlacedSection place_on_panel_edge(const SectionShape& shape, const PanelEdgePoint& edge,
                                  double reach, ChordSlope slope) {
    // In the plane of the span and the root's direction: the root at (0, ℓ), the bridle point at
    // the origin; the chord ends where it meets the bridle's reach.
    const double chord = chord_of(shape);
    const CircleCrossing end = circle_intersection(0, edge.length, chord, 0, 0, reach);
    PlacedSection placed;
    placed.attach = {end.x, end.y * edge.uy, -end.y * edge.ux};
    double turn = arc_cos(checked_div(end.x, chord));
    if (placed.attach.y < edge.root.y) {
        turn = -turn;
    }
    if (slope == ChordSlope::own) {
        turn = turn - chord_slope(shape, chord);
    }
    placed.turn = turn;
    const double cos_turn = trig::cos(turn);
    const double sin_turn = trig::sin(turn);
    for (const PlanePoint& station : shape) {
        const double x = station.x * cos_turn - station.y * sin_turn;
        const double q = station.x * sin_turn + station.y * cos_turn + edge.length;
        placed.stations.push_back({x, q * edge.uy, -q * edge.ux});
    }
    return placed;
}

PlacedSection place_on_c_line(const SectionShape& shape, const PanelEdgePoint& edge, double root_x,
                              double root_radius, double reach) {
    const double chord = chord_of(shape);
    const CircleCrossing end = circle_intersection(root_x, root_radius, chord, 0, 0, reach);
    PlacedSection placed;
    placed.attach = {end.x, end.y * edge.uy, -end.y * edge.ux};
    double turn = arc_cos(checked_div(end.x - root_x, chord));
    if (placed.attach.y < root_radius) {
        turn = -turn;
    }
    placed.turn = turn - chord_slope(shape, chord);
    placed.stations = turn_on_c_line(shape, edge, root_x, root_radius, placed.turn);
    return placed;
}

std::vector<Point3> turn_on_c_line(const SectionShape& shape, const PanelEdgePoint& edge,
                                   double root_x, double root_radius, double turn) {
    const double cos_turn = trig::cos(turn);
    const double sin_turn = trig::sin(turn);
    std::vector<Point3> stations;
    for (const PlanePoint& station : shape) {
        const double x = root_x + station.x * cos_turn - station.y * sin_turn;
        const double q = root_radius + station.x * sin_turn + station.y * cos_turn;
        stations.push_back({x, q * edge.uy, -q * edge.ux});
    }
    return stations;
}

}  // namespace hxr4c

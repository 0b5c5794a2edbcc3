#pragma once
// One section of a side wing: its shape in its own plane (s along the span from its root, h the
// bulge, cm), and its placing in space between its root and the attachment point of its bridle.

#include <vector>

#include "vrml_export/model_inputs.h"
#include "vrml_export/space.h"

namespace hxr4c {

using SectionShape = std::vector<PlanePoint>;

// An arc of length `width` and radius `radius` over `steps` + 1 stations, its chord level: the
// shape of a C section.
SectionShape arc_section(double width, double radius, int steps);

// The start of a quarter circle of radius `radius`, cut at the length `width`: 21 stations.
SectionShape cut_quarter_circle(double width, double radius);

// The shape of a B section over `steps` + 1 stations: a quarter circle of radius `radius1`
// over stations 0 … N, N the whole part of the quarter's length over `width` × (steps + 1),
// then a straight tail, falling at 45° from the quarter's end without a kink, spaced as a circle
// of radius `radius2` would space it, to the length `width`.
SectionShape two_part_section(double width, double radius1, double radius2, int steps);

// Where a section starts on the edge of the centre panel: row A's profile interpolated at
// `chord_position` (a position along row A in units of its spacing), its distance from the
// bridle point and its direction. Row A's points in use bound it.
struct PanelEdgePoint {
    PlanePoint root;
    double length = 0;
    double ux = 0;
    double uy = 0;
};
PanelEdgePoint panel_edge_at(const ModelInputs& in, double chord_position);

// The distance of a row's profile point from the bridle point: the length its bridle holds it at.
double bridle_reach(const ModelInputs& in, Row row, int point);

// A section placed in the side frame: its stations, the attachment point of its bridle and the
// angle it was turned by.
struct PlacedSection {
    std::vector<Point3> stations;
    Point3 attach;
    double turn = 0;
};

// A section rooted on the panel's edge, its chord ending where its bridle's reach meets it. A C
// section is turned by the chord's angle alone; a B section also by its own chord's slope.
enum class ChordSlope { level, own };
PlacedSection place_on_panel_edge(const SectionShape& shape, const PanelEdgePoint& edge,
                                  double reach, ChordSlope slope);

// A section rooted on the line of the C attachment points, at distance `root_radius` from the
// span axis and `root_x` along the span; its direction comes from row A at the same position.
PlacedSection place_on_c_line(const SectionShape& shape, const PanelEdgePoint& edge, double root_x,
                              double root_radius, double reach);

// The stations of a section rooted on the C line, turned by a given angle.
std::vector<Point3> turn_on_c_line(const SectionShape& shape, const PanelEdgePoint& edge,
                                   double root_x, double root_radius, double turn);

}  // namespace hxr4c

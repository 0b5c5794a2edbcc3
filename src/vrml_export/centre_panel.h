#pragma once
// The centre panel: the row A profile swept across the span on a circular arc, and the nose tube
// along its leading edge.

#include "vrml_export/model_inputs.h"
#include "vrml_export/space.h"

namespace hxr4c {

// The arc the panel's width B is laid on (cm and radians). Every arc across the panel has 21
// stations, j = 0 … 20, from -angle/2 to +angle/2.
struct PanelArc {
    double radius = 0;         // R = B × 389.2 / 600 cm
    double angle = 0;          // φ = B / R, the same for every B (about 88.3°)
    double rise_m = 0;         // c = R cos(φ/2) / 100, metres
    double span_offset_m = 0;  // d = R sin(φ/2) / 100: half the arc's chord, metres

    static constexpr int kStations = 21;
    double theta(int j) const;
};

PanelArc panel_arc(double B);

// Row A point k as a vector from the bridle point (cm, widened from single precision).
PlanePoint row_A_point(const ModelInputs& in, int k);

// The panel's stations: grid row r = the section at row A point r + 2, station j along the arc.
// Both edges lie on the row A profile; the middle stands farthest from the bridle point.
void build_panel_grid(const ModelInputs& in, const PanelArc& arc, SectionTable& grid);

// The main body: the panel grid as a surface.
FaceSet main_body(const ModelInputs& in, const SectionTable& grid);

// The nose: a half circle of arc length H, extruded along the arc of the first A bridle's point.
NoseExtrusion nose(const ModelInputs& in, const PanelArc& arc);

}  // namespace hxr4c

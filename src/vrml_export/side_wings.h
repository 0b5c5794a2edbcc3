#pragma once
// The side wing beside each edge of the centre panel, built once in the side frame (x away from
// the panel, cm): the C wing carried by row C, and the B wing carried by row B, whose sections
// start on the panel's edge up to the first C bridle and on the line of the C attachment points
// beyond it, closed by ten rows towards the tip.

#include <array>

#include "vrml_export/centre_panel.h"
#include "vrml_export/wing_section.h"

namespace hxr4c {

struct CWing {
    SectionTable grid;  // row i: the 21 stations of C bridle i
    std::array<Point3, 9> attach{};
    std::array<double, 9> chord_position{};
    double first_position_cm = 0;  // along row A, where the section of C bridle 0 starts
};

CWing build_C_wing(const ModelInputs& in, const PanelArc& arc);

struct BWing {
    // Rows 0 … last_first_part: 41 stations, rooted on the panel's edge. The rows after them up
    // to the last B bridle: 21 stations, rooted on the C line. Then nine tip rows and a last row
    // that closes the wing at the last C bridle's attachment point.
    SectionTable grid;
    std::array<Point3, 7> attach{};
    std::array<double, 7> chord_position{};
    int last_first_part = -1;
    int rows = 0;  // rows of the grid in use, the tip rows included
};

BWing build_B_wing(const ModelInputs& in, const CWing& c_wing);

// Where the line of the C attachment points passes at `chord_position`: its position along the
// span and its distance from the span axis, interpolated between the two C bridles around it.
struct CLinePoint {
    double x = 0;
    double radius = 0;
};
CLinePoint c_line_at(const ModelInputs& in, const CWing& c_wing, double chord_position);

}  // namespace hxr4c

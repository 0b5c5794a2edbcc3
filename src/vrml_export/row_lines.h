#pragma once
// The bridle lines of the 3D model: row A from the bridle point to the canopy points of its
// profile, rows C and B to the attachment points on the side wing, in standard bridling one line
// per bridle, in cascade bridling one primary per junction with the bridles it carries.

#include <span>

#include "vrml_export/model_inputs.h"
#include "vrml_export/space.h"

namespace hxr4c {

// Row A's lines, twice: with the first bridle's end moved to the leading edge at -T (the left
// set) and at +T (the right set) beside the panel's edge.
struct RowALines {
    LineSet left;
    LineSet right;
};
RowALines row_A_lines(const ModelInputs& in);

// Row C or row B lines to the attachment points (cm, side frame) of the row's bridles.
LineSet side_row_lines(const ModelInputs& in, Row row, std::span<const Point3> attach);

}  // namespace hxr4c

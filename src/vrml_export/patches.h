#pragma once
// The two patches that close the gaps between the B wing and the C wing: the first between the
// last B section on the panel's edge and the first C section, the second between the first C
// section and the B sections that start on the C line.

#include "vrml_export/side_wings.h"

namespace hxr4c {

struct Patches {
    FaceSet first;   // 40 quadrilaterals, 41 points a row
    FaceSet second;  // 20 quadrilaterals, 21 points a row
};

Patches patches(const ModelInputs& in, const CWing& c_wing, const BWing& b_wing);

}  // namespace hxr4c

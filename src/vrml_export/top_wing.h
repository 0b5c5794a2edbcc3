#pragma once
// The top wing: the surface that closes the side of the nose, from the first B section round to
// the nose's circle.

#include "vrml_export/side_wings.h"

namespace hxr4c {

FaceSet top_wing(const ModelInputs& in, const BWing& b_wing);

}  // namespace hxr4c

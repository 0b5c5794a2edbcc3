#pragma once
// The nose tube's extrusion as a grid of points: each cross-section placed across the spine in
// the frame a VRML viewer builds for it.

#include "kite_mesh/kite_mesh.h"

namespace hxr4c {

MeshSurface sweep_nose(const NoseExtrusion& nose);

}  // namespace hxr4c

#pragma once
// The direction a smooth surface faces at each of its points: the faces around the point, each
// weighed by its area, so that light falls on a round tube as on a round tube.

#include <vector>

#include "kite_mesh/kite_mesh.h"

namespace hxr4c {

// One unit vector per point of `surface`; a point on no face of any area faces up.
std::vector<MeshPoint> point_normals(const MeshSurface& surface);

}  // namespace hxr4c

#pragma once
// The kite as a binary glTF 2.0 file (.glb): one node and one mesh per part, the canopy as
// triangles with the world's colours as metallic-roughness materials, the lines as line
// primitives. Metres, y up, as glTF wants them.

#include <string>

#include "kite_mesh/kite_mesh.h"

namespace hxr4c {

std::string glb_file(const KiteMesh& mesh);

}  // namespace hxr4c

#pragma once
// The kite as a Wavefront OBJ file and the MTL file of its materials: one group per part, the
// canopy as triangles (`f`), the lines as `l` elements. Metres, y up.

#include <string>

#include "kite_mesh/kite_mesh.h"

namespace hxr4c {

struct ObjFiles {
    std::string obj;
    std::string mtl;
};

// `mtl_name` is the material file's name as the OBJ file refers to it, beside it in its folder.
ObjFiles obj_files(const KiteMesh& mesh, const std::string& mtl_name);

// The material file's name for an OBJ file's name: its extension replaced by ".mtl".
std::string mtl_name_for(const std::string& obj_file_name);

}  // namespace hxr4c

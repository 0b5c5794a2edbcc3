#pragma once
// The kite in 3D, as the last redraw left it: the VRML world opened in the desktop's viewer
// (File > Render), and the mesh for current 3D programs as binary glTF or OBJ (File > Export 3D
// model). The same failure gives the same message whichever format was asked for.

#include <string>

#include "app/calculator.h"
#include "kite_mesh/mesh_format.h"

namespace hxr4c {

// File menu `VRML_export`: the world written to the chosen file and opened in the desktop's
// viewer for VRML worlds.
void VRML_export_Click(const Calculator& calculator, Platform& platform);

// Writes the world to `path` without a dialog or a viewer. A kite without a 3D model or a file
// that cannot be written gets a message, and nothing is written: returns false.
bool save_vrml_world(const Calculator& calculator, Platform& platform, const std::string& path);

// File menu `export_3d_model`: the mesh as binary glTF (.glb) or as OBJ with its MTL file beside
// it, by the chosen name's extension or else the dialog's filter. No viewer is opened.
void export_3d_model_Click(const Calculator& calculator, Platform& platform);

// Writes the mesh to `path` (and an OBJ's materials beside it) without a dialog. The same
// failures as the world's give the same messages, and nothing is written: returns false.
bool save_3d_model(const Calculator& calculator, Platform& platform, const std::string& path,
                   MeshFormat format);

}  // namespace hxr4c

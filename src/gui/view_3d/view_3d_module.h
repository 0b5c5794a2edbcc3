#pragma once
// What the 3D view's module exports beside its window: the picture of --render-3d.

#include <string>

#include "gui/main_window/command_line.h"

#define HXR4C_RENDER_3D_ENTRY "hxr4c_render_3d_picture"
extern "C" {
using Render3dEntry = int (*)(const hxr4c::WindowCommandLine& line,
                              const std::string& program_folder);
}

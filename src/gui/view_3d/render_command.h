#pragma once
// hxr4c-calculator --render-3d: the kite's front in 3D as a PNG picture, without a window.

#include "gui/main_window/command_line.h"

namespace hxr4c {

// Starts the calculator (and imports the command line's file), draws the kite and saves the
// picture; the exit status. Messages go to stderr, as the batch tool writes them.
int render_3d_picture(const WindowCommandLine& line, const std::string& program_folder);

}  // namespace hxr4c

#pragma once
// One buying list for the kite: the fabric at the roll's width, each catalogue line in metres,
// rings and swivel, the kite's mass, the least wind and the pull, as CSV.

#include <string>

#include "app/calculator.h"

namespace hxr4c {

// Writes the list to `path` without a dialog. A kite without a 3D model or a layout, or a file
// that cannot be written, gets a message and nothing is written: returns false.
bool save_buying_list(const Calculator& calculator, Platform& platform, const std::string& path);

// File > Buying list…: the file chosen in a dialog.
void buying_list_Click(const Calculator& calculator, Platform& platform);

}  // namespace hxr4c

#pragma once
// One buying list for the kite: the fabric at the roll's width, each catalogue line in metres,
// rings and swivel, the kite's mass, the least wind and the pull, as CSV or as a PDF to print
// that pictures the fabric layout.

#include <string>

#include "app/calculator.h"

namespace hxr4c {

// Writes the list to `path` without a dialog, as CSV or PDF by the name's extension. A name of
// neither, a kite without a 3D model or a layout, a platform that cannot print or a file that
// cannot be written gets a message and nothing is written: returns false.
bool save_buying_list(const Calculator& calculator, Platform& platform, const std::string& path);

// File > Buying list…: the file chosen in a dialog, its format by the name's extension or else
// the dialog's filter, whose extension the name then takes.
void buying_list_Click(const Calculator& calculator, Platform& platform);

}  // namespace hxr4c

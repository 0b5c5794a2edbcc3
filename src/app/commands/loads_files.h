#pragma once
// Will it fly, will it hold: the kite's loads with the builder's materials, as one line at a
// glance for the window and as a CSV of every line's load for the batch tool.

#include <string>
#include <variant>

#include "app/calculator.h"
#include "loads/loads.h"

namespace hxr4c {

// The loads of the kite as the last redraw left it, with its cutting list; or, when it has no 3D
// model or pattern to share the pull by, why not in the user's language.
std::variant<KiteLoads, std::string> calculator_loads(const Calculator& calculator,
                                                      Platform& platform,
                                                      const Materials& materials);

// The line at a glance in the user's language ("212 g · flies from 2.1 m/s · ..."), and whether
// a line of the kite is stronger than any in the catalogue: then red, each such line named.
struct LoadsGlance {
    std::string text;
    bool red = false;
};
LoadsGlance loads_glance(const Calculator& calculator, Platform& platform);

// Writes each line's load, the line chosen, its break strength and margin as CSV to `path`. A
// kite without a 3D model or a file that cannot be written gets a message, nothing is written,
// and it returns false; a line no catalogue line holds is said, and the file still written.
bool save_loads(const Calculator& calculator, Platform& platform, const std::string& path);

}  // namespace hxr4c

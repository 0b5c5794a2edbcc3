#pragma once
// Kites whose 3D model the tests look at: the start-up kite in either bridling mode, and the
// world the export writes for a started calculator.

#include <string>
#include <string_view>

#include "support/fixtures.h"

namespace hxr4c::test {

enum class Bridling { standard, cascade };

// Switches the started kite to `mode` and redraws, as a click on the drawing would.
void use_bridling(Started& s, Bridling mode);

// Switches to `mode`, chooses the counts in the Bridles dialog and presses OK, then redraws as
// the window's repaint does when the dialog closes.
void choose_counts(Started& s, Bridling mode, std::string_view c, std::string_view b);

// Imports the started kite's own dimension file with `b_bridles` and `c_bridles` in place of its
// counts (with_bridle_count). Fails the test when the import gives a message.
void import_with_counts(Started& s, int b_bridles, int c_bridles);

// The world file's bytes for the kite as its last redraw left it.
std::string world_of(Started& s);

}  // namespace hxr4c::test

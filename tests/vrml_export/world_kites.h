#pragma once
// Kites whose 3D model the tests look at: the start-up kite in either bridling mode, and the
// world the export writes for a started calculator.

#include <string>

#include "support/fixtures.h"

namespace hxr4c::test {

enum class Bridling { standard, cascade };

// Switches the started kite to `mode` and redraws, as a click on the drawing would.
void use_bridling(Started& s, Bridling mode);

// Imports the started kite's own dimension file with `b_bridles` and `c_bridles` in place of
// its counts, as a builder's edited file would give them: bridles beyond a count are dropped,
// new ones repeat the row's last bridle. Fails the test when the import gives a message.
void import_with_counts(Started& s, int b_bridles, int c_bridles);

// The world file's bytes for the kite as its last redraw left it.
std::string world_of(Started& s);

}  // namespace hxr4c::test

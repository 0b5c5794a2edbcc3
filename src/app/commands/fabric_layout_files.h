#pragma once
// The canopy's pieces laid on the fabric's roll, to scale, for a cutter or a cutting table: DXF,
// SVG or PDF (one sheet) by the name's extension, with the length of fabric to buy.

#include <optional>
#include <string>

#include "app/calculator.h"
#include "app/commands/canopy_pattern_files.h"
#include "pattern/fabric_layout.h"

namespace hxr4c {

// The roll the builder buys from as the materials keep it: its width, the spare fabric and the
// joining seam's allowance, the pieces 5 mm apart.
RollSettings roll_settings(Platform& platform);

// The layout of the calculator's kite on `roll`, its words in the user's language; a
// PatternFailure when the kite has no pattern or the pieces cannot be laid.
FabricLayout fabric_layout(const Calculator& calculator, Platform& platform,
                           const RollSettings& roll);

// Writes the layout to `path` in `format` without a dialog. A kite without a pattern, a roll
// the pieces cannot be laid on, a platform that cannot print or a file that cannot be written
// gets a message and nothing is written: returns false.
bool save_fabric_layout(const Calculator& calculator, Platform& platform, const std::string& path,
                        PatternFormat format, const RollSettings& roll);

// File > Fabric layout…: the file chosen in a dialog, its format by the name's extension or else
// the dialog's filter.
void fabric_layout_Click(const Calculator& calculator, Platform& platform);

}  // namespace hxr4c

#pragma once
// The canopy pattern as files a builder takes to the cutting table: DXF for a plotter or cutter,
// SVG, and PDF to print, chosen by the name's extension. Built from the kite as the last redraw
// left it, with the allowances kept with the line ends.

#include <optional>
#include <string>

#include "app/calculator.h"
#include "app/commands/file_kinds.h"
#include "pattern/pattern.h"
#include "pattern/tiling.h"

namespace hxr4c {

// The pattern of the calculator's kite with the allowances the platform keeps, its words in the
// user's language, the pieces wider than the roll the materials keep in strips when
// `in_strips`; a PatternFailure when it has none.
Pattern canopy_pattern(const Calculator& calculator, Platform& platform, bool in_strips = false);

// The message of a kite without a pattern, in the user's language.
std::string pattern_failure_message(Platform& platform, const std::string& reason);

enum class PatternFormat { dxf, svg, pdf };

// The pattern format of one of the pattern's file formats.
PatternFormat pattern_format(const FileFormat& format);

// Writes the pattern to `path` in `format`, without a dialog; a PDF tiled on `paper` (nothing:
// the home printer's) or on one sheet. A kite without a pattern, a platform that cannot print or
// a file that cannot be written gets a message and nothing is written: returns false.
bool save_canopy_pattern(const Calculator& calculator, Platform& platform, const std::string& path,
                         PatternFormat format, std::optional<Paper> paper = std::nullopt,
                         bool in_strips = false);

// The preview's Save: the file chosen in a dialog, its format by the name's extension or else the
// dialog's filter (PDF when neither tells). Returns the path written, nothing when cancelled or
// not written.
std::optional<std::string> save_canopy_pattern_Click(const Calculator& calculator,
                                                     Platform& platform, std::optional<Paper> paper,
                                                     bool in_strips = false);

}  // namespace hxr4c

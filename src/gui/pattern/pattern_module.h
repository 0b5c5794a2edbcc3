#pragma once
// What the canopy pattern's module exports beside its window: the pattern printed at 1:1 as a
// PDF, whose tiling brings in Clipper, which the window then loads only with the pattern's window.

#include <optional>
#include <string>

#include "pattern/pattern.h"
#include "pattern/tiling.h"
#include "wing_model/translate.h"

#define HXR4C_PATTERN_PDF_ENTRY "hxr4c_pattern_pdf"
extern "C" {
// `paper` empty: the home printer's paper. False, with `bytes` untouched, when nothing could be
// printed.
using PatternPdfEntry = bool (*)(const hxr4c::Pattern& pattern,
                                 const std::optional<hxr4c::Paper>& paper,
                                 const hxr4c::Translate& translate, std::string& bytes);
}

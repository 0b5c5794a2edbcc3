#pragma once
// The canopy pattern printed at 1:1: tiled on A4, Letter or A3 for a home printer, with a first
// page that maps the sheets, lists the pieces and allowances and says to print at 100 %; or the
// whole layout on one page of its own size for a plotter or a copy shop.

#include <string>

#include "pattern/pattern.h"
#include "pattern/tiling.h"
#include "wing_model/translate.h"

namespace hxr4c {

// The PDF file's bytes, its headings in the builder's language (`translate`). Needs a
// QGuiApplication for its fonts.
std::string pattern_pdf(const Pattern& pattern, Paper paper, const Translate& translate = {});

// The paper of a home printer here: Letter where the locale measures in inches, else A4.
Paper home_paper();

}  // namespace hxr4c

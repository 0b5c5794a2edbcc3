#pragma once
// The canopy pattern's printed pages as SVG, for the browser's print dialog: the same pages the
// desktop prints as PDF (the first page with the sheet map, then each tile with its test bar,
// registration crosses, neighbours and trim lines, or the whole layout on one sheet), drawn in
// millimetres so that a print at 100 % is at full size.

#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/tiling.h"
#include "wing_model/translate.h"

namespace hxr4c {

struct PrintedPages {
    double width_mm = 0;
    double height_mm = 0;
    std::vector<std::string> pages;  // one SVG document each
};

PrintedPages pattern_pages(const Pattern& pattern, Paper paper, const Translate& translate);

}  // namespace hxr4c

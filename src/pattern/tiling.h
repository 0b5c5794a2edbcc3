#pragma once
// The pattern cut into printer pages at 1:1 for a home printer: each page shows a window of the
// layout, neighbouring windows overlapping so that the pages can be taped together on the
// registration crosses, and pages that would show no fabric are left out. Lengths in mm, the
// layout's y up.

#include <vector>

#include "pattern/pattern.h"

namespace hxr4c {

enum class Paper { A4, Letter, A3, sheet };

struct PaperSize {
    double width_mm = 0;
    double height_mm = 0;
};

// Portrait. `sheet` is the whole layout on one page of its own size.
PaperSize paper_size(Paper paper, const Pattern& pattern);

// What a printer leaves blank round the page, the strip at a page's top that names it and holds
// its test bar, and how far neighbouring windows overlap.
inline constexpr double kPrinterMarginMm = 10;
inline constexpr double kPageHeaderMm = 14;
inline constexpr double kTileOverlapMm = 10;
// Registration crosses stand at every multiple of this in the layout's coordinates.
inline constexpr double kCrossSpacingMm = 100;

struct Tile {
    int row = 0;         // from the layout's top, counted from 1
    int column = 0;      // from its left, counted from 1
    double left_mm = 0;  // the window's left edge in the layout
    double top_mm = 0;   // the window's top edge in the layout (y up)
};

struct Tiling {
    PaperSize paper;
    double window_width_mm = 0;  // the part of a page that shows the layout
    double window_height_mm = 0;
    int rows = 0;
    int columns = 0;
    std::vector<Tile> tiles;  // only those that show some fabric, row by row
};

Tiling tile(const Pattern& pattern, Paper paper);

// The window of the page in `row` and `column` over a layout `layout_height_mm` high, whether it
// is printed or not.
Tile window_at(const Tiling& tiling, double layout_height_mm, int row, int column);

// Whether the page in `row` and `column` is printed: whether it shows some fabric.
bool is_printed(const Tiling& tiling, int row, int column);

// The registration crosses inside a window, in the layout's coordinates.
std::vector<Point2> crosses_in(const Tiling& tiling, const Tile& tile);

}  // namespace hxr4c

#pragma once
// The pattern cut into printer pages at 1:1 for a home printer: each page shows a window of the
// layout, neighbouring windows overlapping so that the pages can be taped together on the
// registration crosses in their shared strips, and pages that would show no fabric are left out.
// Lengths in mm, the layout's y up.

#include <vector>

#include "pattern/pattern.h"

namespace hxr4c {

enum class Paper { A4, Letter, A3, sheet };

struct PaperSize {
    double width_mm = 0;
    double height_mm = 0;
};

// Portrait. `sheet` is the whole layout on one page of its own size, with a strip above it for
// the words and the test bar a builder checks the print with.
PaperSize paper_size(Paper paper, const Pattern& pattern);
inline constexpr double kSheetHeaderMm = 50;

// What a printer leaves blank round the page, the strip at a page's top that names it and holds
// its test bar, and how far neighbouring windows overlap.
inline constexpr double kPrinterMarginMm = 10;
inline constexpr double kPageHeaderMm = 14;
inline constexpr double kTileOverlapMm = 10;
// The one sheet's crosses stand at every multiple of this in the layout's coordinates.
inline constexpr double kCrossSpacingMm = 100;
// Half the length of a registration cross's arms, and the height of its label.
inline constexpr double kCrossArmMm = 4;
inline constexpr double kCrossLabelMm = 2.5;
// The height of the words in a page's margin that name its neighbour or say "trim here".
inline constexpr double kEdgeWordsMm = 2.5;

// A registration cross and its label, its layout coordinates rounded in two lines, "x300" above
// "y200", in the cross's upper right quarter: the lower line starts 1 mm right of and 1 mm above
// the cross. Narrow enough to stay in the strip two pages share and the margin beside it. A cross
// where any label would lie on a line has none.
struct RegistrationMark {
    Point2 at;
    std::vector<PatternText> label;
};

enum class PageSide { left, right, top, bottom };

// An edge a page shares with a printed neighbour: the strip both show holds the same crosses on
// both. The page to the right or below is trimmed along the strip's middle (`trim_at`, a layout x
// for a left edge, a y for a top edge) and laid over its neighbour, whose strip is glued under.
struct SharedEdge {
    PageSide side = PageSide::left;
    int neighbour_row = 0;
    int neighbour_column = 0;
    bool trimmed = false;  // this page is the one trimmed and laid over
    double trim_at = 0;
    std::vector<RegistrationMark> marks;
};

struct Tile {
    int row = 0;         // from the layout's top, counted from 1
    int column = 0;      // from its left, counted from 1
    double left_mm = 0;  // the window's left edge in the layout
    double top_mm = 0;   // the window's top edge in the layout (y up)
    std::vector<SharedEdge> edges;
};

struct Tiling {
    PaperSize paper;
    double window_width_mm = 0;  // the part of a page that shows the layout
    double window_height_mm = 0;
    // Where the first row's and column's window starts in the layout: chosen so that the fewest
    // pages carry the pieces.
    double origin_left_mm = 0;
    double origin_top_mm = 0;
    int rows = 0;
    int columns = 0;
    std::vector<Tile> tiles;  // only those that show some fabric, row by row
};

Tiling tile(const Pattern& pattern, Paper paper);

// The window of the page in `row` and `column`, whether it is printed or not.
Tile window_at(const Tiling& tiling, int row, int column);

// Whether the page in `row` and `column` is printed: whether it shows some fabric.
bool is_printed(const Tiling& tiling, int row, int column);

// The layout and every page's window together, whether printed or not: what a map of the sheets
// must show.
Box tiling_extent(const Tiling& tiling, const Pattern& pattern);

// The one sheet's crosses: at every multiple of kCrossSpacingMm where neither the cross nor its
// label touches a piece or a text.
std::vector<RegistrationMark> sheet_crosses(const Pattern& pattern);

}  // namespace hxr4c

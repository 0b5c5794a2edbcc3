#include "pattern/tiling.h"

#include <algorithm>
#include <cmath>

#include "pattern/outline_offset.h"

namespace hxr4c {

namespace {

int windows_needed(double extent, double window) {
    const double step = window - kTileOverlapMm;
    return std::max(1, static_cast<int>(std::ceil((extent - kTileOverlapMm) / step - 1e-9)));
}

}  // namespace

PaperSize paper_size(Paper paper, const Pattern& pattern) {
    switch (paper) {
        case Paper::A4: return {210, 297};
        case Paper::Letter: return {215.9, 279.4};
        case Paper::A3: return {297, 420};
        case Paper::sheet: break;
    }
    return {pattern.width_mm, pattern.height_mm};
}

Tiling tile(const Pattern& pattern, Paper paper) {
    Tiling tiling;
    tiling.paper = paper_size(paper, pattern);
    if (paper == Paper::sheet) {
        tiling.window_width_mm = pattern.width_mm;
        tiling.window_height_mm = pattern.height_mm;
        tiling.rows = tiling.columns = 1;
        tiling.tiles.push_back({1, 1, 0, pattern.height_mm});
        return tiling;
    }
    tiling.window_width_mm = tiling.paper.width_mm - 2 * kPrinterMarginMm;
    tiling.window_height_mm = tiling.paper.height_mm - 2 * kPrinterMarginMm - kPageHeaderMm;
    tiling.columns = windows_needed(pattern.width_mm, tiling.window_width_mm);
    tiling.rows = windows_needed(pattern.height_mm, tiling.window_height_mm);
    for (int row = 1; row <= tiling.rows; ++row) {
        for (int column = 1; column <= tiling.columns; ++column) {
            const Tile t = window_at(tiling, pattern.height_mm, row, column);
            const Outline window = {
                {t.left_mm, t.top_mm - tiling.window_height_mm},
                {t.left_mm + tiling.window_width_mm, t.top_mm - tiling.window_height_mm},
                {t.left_mm + tiling.window_width_mm, t.top_mm},
                {t.left_mm, t.top_mm}};
            // A page without fabric on it is not printed.
            if (std::any_of(pattern.pieces.begin(), pattern.pieces.end(),
                            [&](const Piece& p) { return outlines_overlap(window, p.cut); })) {
                tiling.tiles.push_back(t);
            }
        }
    }
    return tiling;
}

Tile window_at(const Tiling& tiling, double layout_height_mm, int row, int column) {
    return {row, column, (column - 1) * (tiling.window_width_mm - kTileOverlapMm),
            layout_height_mm - (row - 1) * (tiling.window_height_mm - kTileOverlapMm)};
}

bool is_printed(const Tiling& tiling, int row, int column) {
    return std::any_of(tiling.tiles.begin(), tiling.tiles.end(),
                       [&](const Tile& t) { return t.row == row && t.column == column; });
}

std::vector<Point2> crosses_in(const Tiling& tiling, const Tile& t) {
    std::vector<Point2> crosses;
    const double bottom = t.top_mm - tiling.window_height_mm;
    const double right = t.left_mm + tiling.window_width_mm;
    for (double x = std::ceil(t.left_mm / kCrossSpacingMm) * kCrossSpacingMm; x <= right;
         x += kCrossSpacingMm) {
        for (double y = std::ceil(bottom / kCrossSpacingMm) * kCrossSpacingMm; y <= t.top_mm;
             y += kCrossSpacingMm) {
            crosses.push_back({x, y});
        }
    }
    return crosses;
}

}  // namespace hxr4c

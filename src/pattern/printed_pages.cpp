#include "pattern/printed_pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pattern/pattern_drawing.h"
#include "wing_model/number_text.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

// `english` in the builder's language with its places %1, %2, ... filled.
std::string say(const Translate& translate, const char* english,
                std::initializer_list<std::string_view> parts = {}) {
    return fill_phrase(translated(translate, "hxr4c::Pattern", english), parts);
}

std::vector<PagePoint> on_page(const std::vector<Point2>& points, const View& view) {
    std::vector<PagePoint> out;
    out.reserve(points.size());
    for (const Point2 p : points) {
        out.push_back(view(p));
    }
    return out;
}

// A bar exactly 100 mm long with a tick every 10 mm, and its caption: the printer's scale is
// right when a ruler agrees.
void test_bar(PageSurface& page, double x, double y, const Translate& translate) {
    page.fill(x, y, 100, 2, kInkColour);
    page.pen(kInkColour, 0.2);
    for (int tick = 0; tick <= 10; ++tick) {
        page.line(x + tick * 10, y - (tick % 5 == 0 ? 3 : 1.5), x + tick * 10, y);
    }
    page.text(x + 104, y + 2, 3,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "100 mm test bar: measure it before cutting")));
}

void test_square(PageSurface& page, double x, double y, const Translate& translate) {
    page.pen(kGuideColour, 0.3);
    page.rect(x, y, 100, 100);
    page.text(x + 3, y + 7, 3,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "100 × 100 mm square")));
}

// The instruction to print at full size, the allowances and the test bar: what every printed
// pattern carries, from `y` down; returns where the next line goes.
double print_check(PageSurface& page, const Pattern& pattern, double x, double y,
                   const Translate& translate) {
    page.text(x, y, 4.2,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "Print at 100 % (actual size). Do not choose "
                                                "\"fit to page\".")),
              true);
    y += 6;
    const CanopyAllowances& a = pattern.allowances;
    const char mark = pattern.decimal_mark;
    page.text(x, y, 3.5,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "Allowances beyond the sewn line (dashed blue)")),
              true);
    y += 5;
    page.text(x + 4, y, 3.5,
              say(translate,
                  HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                     "seam %1 mm, hem %2 mm, leading edge %3 mm, tip %4 mm"),
                  {format_general(a.seam_mm, mark), format_general(a.hem_mm, mark),
                   format_general(a.leading_edge_mm, mark), format_general(a.tip_mm, mark)}));
    return y + 6;
}

// The layout and the pages' windows, scaled into `width` × `height` at (`left`, `top`): the pages
// printed solid with their row and column, those left out dotted. Every window is inside.
void sheet_map(PageSurface& page, const Pattern& pattern, const Tiling& tiling, double left,
               double top, double width, double height) {
    const Box extent = tiling_extent(tiling, pattern);
    const double scale =
        std::min(width / (extent.right - extent.left), height / (extent.top - extent.bottom));
    const View view{extent.left, extent.top, left, top, scale};
    paint_pattern(page, pattern, view, false);
    for (int row = 1; row <= tiling.rows; ++row) {
        for (int column = 1; column <= tiling.columns; ++column) {
            const Tile window = window_at(tiling, row, column);
            const bool printed = is_printed(tiling, row, column);
            const PagePoint corner = view({window.left_mm, window.top_mm});
            page.pen(printed ? kInkColour : kGuideColour, 0.2,
                     printed ? Stroke::solid : Stroke::dot);
            page.rect(corner.x, corner.y, tiling.window_width_mm * scale,
                      tiling.window_height_mm * scale);
            if (printed) {
                page.text(corner.x + 1, corner.y + 4, 3,
                          std::to_string(row) + "," + std::to_string(column));
            }
        }
    }
}

// The title, the print check, the pieces and the sheet map; returns where the map begins.
double first_page_words(PageSurface& page, const Pattern& pattern, const Tiling& tiling,
                        const Translate& translate) {
    const double m = kPrinterMarginMm;
    double y = m + 8;
    page.text(m, y, 6,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: canopy pattern"),
                  {pattern.kite_name}),
              true);
    y += 8;
    page.text(m, y, 4, pattern.master_size);
    y += 9;
    y = print_check(page, pattern, m, y, translate);
    page.text(m, y, 3.5,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "Check the 100 mm test bar on every page before "
                                                "cutting; tape the pages on their crosses.")));
    y += 10;
    page.text(m, y, 4, say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "Pieces")), true);
    for (const Piece& piece : pattern.pieces) {
        y += 5.5;
        // "centre panel: cut 1", spaced before the colon where the language spaces it.
        page.text(
            m + 4, y, 3.5,
            say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: %2"),
                {say(translate, piece.name.c_str()), say(translate, piece.quantity.c_str())}));
    }
    y += 10;
    page.text(
        m, y, 4,
        say(translate,
            HXR4C_TRANSLATABLE("hxr4c::Pattern", "Sheet map: %1 pages of %2 (row, column)"),
            {std::to_string(tiling.tiles.size()), std::to_string(tiling.rows * tiling.columns)}),
        true);
    return y + 4;
}

void first_page(PageSurface& page, const Pattern& pattern, const Tiling& tiling,
                const Translate& translate) {
    const double m = kPrinterMarginMm;
    const double top = first_page_words(page, pattern, tiling, translate);
    // The map takes the room left above the test bar, less a place for the 100 mm square: below
    // the map when the layout is wide, beside it when it is tall.
    const double width = tiling.paper.width_mm - 2 * m;
    const double height = tiling.paper.height_mm - m - 12 - top;
    const Box extent = tiling_extent(tiling, pattern);
    const double aspect = (extent.top - extent.bottom) / (extent.right - extent.left);
    constexpr double kSquareRoom = 104;
    if (aspect * width <= height - kSquareRoom || width < kSquareRoom * 2) {
        const double map_height = std::min(aspect * width, height - kSquareRoom);
        sheet_map(page, pattern, tiling, m, top, width, map_height);
        test_square(page, m, top + std::min(map_height, aspect * width) + 4, translate);
    } else {
        sheet_map(page, pattern, tiling, m, top, width - kSquareRoom, height);
        test_square(page, tiling.paper.width_mm - m - 100, top, translate);
    }
    test_bar(page, m, tiling.paper.height_mm - m - 4, translate);
}

std::string page_name(int row, int column) {
    return "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

// The neighbour's row and column in the margin at `edge`, with what to do there.
void neighbour_words(PageSurface& page, const Tiling& tiling, const SharedEdge& edge,
                     const Translate& translate) {
    const double m = kPrinterMarginMm;
    const double middle_x = m + tiling.window_width_mm / 2;
    const double middle_y = m + kPageHeaderMm + tiling.window_height_mm / 2;
    const std::string neighbour = page_name(edge.neighbour_row, edge.neighbour_column);
    const std::string words =
        edge.trimmed
            ? neighbour
            : say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "glue under %1"), {neighbour});
    const double half = static_cast<double>(words.size()) * kEdgeWordsMm * 0.3;
    switch (edge.side) {
        case PageSide::left: page.text_upward(m - 3, middle_y + half, kEdgeWordsMm, words); break;
        case PageSide::right:
            page.text_upward(tiling.paper.width_mm - m + 5, middle_y + half, kEdgeWordsMm, words);
            break;
        case PageSide::top: page.text(middle_x - half, m - 3, kEdgeWordsMm, words); break;
        case PageSide::bottom:
            page.text(middle_x - half, tiling.paper.height_mm - m + 5, kEdgeWordsMm, words);
            break;
    }
}

// The strips a page shares with its neighbours: their crosses, drawn whole on both pages; on the
// page laid over, the trim line through the strip's middle across the whole paper; and in the
// margin at each edge the neighbour's row and column, with what to do there.
void shared_edges(PageSurface& page, const Tiling& tiling, const Tile& tile, const View& view,
                  const Translate& translate) {
    const double m = kPrinterMarginMm;
    const double w = tiling.paper.width_mm;
    const double h = tiling.paper.height_mm;
    for (const SharedEdge& edge : tile.edges) {
        for (const RegistrationMark& mark : edge.marks) {
            paint_registration_cross(page, view, mark);
        }
        neighbour_words(page, tiling, edge, translate);
        if (!edge.trimmed) {
            continue;
        }
        const std::string trim = say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "trim here"));
        page.pen(kInkColour, 0.2, Stroke::dash);
        if (edge.side == PageSide::left || edge.side == PageSide::right) {
            const double x = view({edge.trim_at, 0}).x;
            page.line(x, 0, x, h);
            page.text(x + 1, h - m + 5, kEdgeWordsMm, trim);
        } else {
            const double y = view({0, edge.trim_at}).y;
            page.line(0, y, w, y);
            page.text_upward(m - 3, y - 1, kEdgeWordsMm, trim);
        }
    }
}

void tile_page(PageSurface& page, const Pattern& pattern, const Tiling& tiling, const Tile& tile,
               int number_of_page, const Translate& translate) {
    const double m = kPrinterMarginMm;
    page.text(
        m, m + 4, 3.5,
        say(translate,
            HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1, %2  -  row %3, column %4  (page %5 of %6)"),
            {pattern.kite_name, pattern.master_size, std::to_string(tile.row),
             std::to_string(tile.column), std::to_string(number_of_page),
             std::to_string(tiling.tiles.size() + 1)}),
        true);
    test_bar(page, m, m + 9, translate);
    const double window_top = m + kPageHeaderMm;
    const View view{tile.left_mm, tile.top_mm, m, window_top, 1};
    page.clip(m, window_top, tiling.window_width_mm, tiling.window_height_mm);
    paint_pattern(page, pattern, view, true);
    page.end_clip();
    page.pen(kGuideColour, 0.15, Stroke::dot);
    page.rect(m, window_top, tiling.window_width_mm, tiling.window_height_mm);
    shared_edges(page, tiling, tile, view, translate);
}

// The whole layout on one page below a strip with what the tiled pattern's first page says: the
// kite, the print at full size, the allowances, the sheet's size and the test bar. Its crosses
// stand off the pieces, thin and pale.
void sheet_page(PageSurface& page, const Pattern& pattern, const Tiling& tiling,
                const Translate& translate) {
    const double m = kPrinterMarginMm;
    double y = m + 2;
    page.text(
        m, y, 5,
        say(translate,
            pattern.roll.edges.empty() ? HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: canopy pattern")
                                       : HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: fabric layout"),
            {pattern.kite_name}) +
            ", " + pattern.master_size,
        true);
    y += 7;
    y = print_check(page, pattern, m, y, translate);
    page.text(m, y, 3.5,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "Sheet: %1 × %2 mm"),
                  {std::to_string(std::lround(tiling.paper.width_mm)),
                   std::to_string(std::lround(tiling.paper.height_mm))}));
    test_bar(page, m, y + 6, translate);
    const View view{0, pattern.height_mm, 0, kSheetHeaderMm, 1};
    paint_pattern(page, pattern, view, true);
    for (const RegistrationMark& cross : sheet_crosses(pattern)) {
        paint_registration_cross(page, view, cross, true);
    }
}

}  // namespace

void paint_pattern(PageSurface& page, const Pattern& pattern, const View& view, bool texts) {
    // A fabric layout's roll: its edges grey, its words with the pieces'.
    page.pen(kRollColour, 0.5);
    for (const Segment& s : pattern.roll.edges) {
        const PagePoint from = view(s.from);
        const PagePoint to = view(s.to);
        page.line(from.x, from.y, to.x, to.y);
    }
    if (texts) {
        for (const PatternText& t : pattern.roll.texts) {
            const PagePoint at = view(t.at);
            page.text(at.x, at.y, t.height_mm * view.scale, t.text);
        }
    }
    for (const Piece& piece : pattern.pieces) {
        page.pen(kCutColour, 0.45);
        page.polyline(on_page(piece.cut, view), true);
        page.pen(kSewColour, 0.3, Stroke::dash);
        page.polyline(on_page(piece.sew, view), true);
        const PieceDrawing drawing = piece_drawing(piece);
        page.pen(kMarkColour, 0.3);
        for (const Segment& s : drawing.marks) {
            const PagePoint from = view(s.from);
            const PagePoint to = view(s.to);
            page.line(from.x, from.y, to.x, to.y);
        }
        for (const auto& polyline : drawing.mark_polylines) {
            page.polyline(on_page(polyline, view), false);
        }
        if (!texts) {
            continue;
        }
        for (const PatternText& t : drawing.texts) {
            const PagePoint at = view(t.at);
            page.text(at.x, at.y, t.height_mm * view.scale, t.text);
        }
    }
}

void paint_registration_cross(PageSurface& page, const View& view, const RegistrationMark& mark,
                              bool light) {
    const PagePoint centre = view(mark.at);
    const double arm = kCrossArmMm * view.scale;
    page.pen(light ? kGuideColour : kCrossColour, light ? 0.1 : 0.25);
    page.line(centre.x - arm, centre.y, centre.x + arm, centre.y);
    page.line(centre.x, centre.y - arm, centre.x, centre.y + arm);
    for (const PatternText& line : mark.label) {
        const PagePoint at = view(line.at);
        page.text(at.x, at.y, line.height_mm * view.scale, line.text);
    }
}

void print_pattern(PageSurface& page, const Pattern& pattern, const Tiling& tiling, Paper paper,
                   const Translate& translate) {
    if (paper == Paper::sheet) {
        sheet_page(page, pattern, tiling, translate);
        return;
    }
    first_page(page, pattern, tiling, translate);
    int number_of_page = 1;
    for (const Tile& each : tiling.tiles) {
        page.next_page();
        tile_page(page, pattern, tiling, each, ++number_of_page, translate);
    }
}

}  // namespace hxr4c

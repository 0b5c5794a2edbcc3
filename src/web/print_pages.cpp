#include "web/print_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pattern/pattern_drawing.h"
#include "wing_model/number_text.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

constexpr const char* kCutColour = "#c80000";
constexpr const char* kSewColour = "#003cc8";
constexpr const char* kMarkColour = "#008200";
constexpr const char* kCrossColour = "#c800c8";
constexpr const char* kGuideColour = "#969696";

enum class Stroke { solid, dash, dot };

std::string mm(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// `english` in the builder's language with its places %1, %2, ... filled.
std::string say(const Translate& translate, const char* english,
                std::initializer_list<std::string> parts = {}) {
    std::string text = translated(translate, "hxr4c::Pattern", english);
    int place = 1;
    for (const std::string& part : parts) {
        const std::string marker = "%" + std::to_string(place++);
        if (const size_t at = text.find(marker); at != std::string::npos) {
            text.replace(at, marker.size(), part);
        }
    }
    return text;
}

// Where a point of the layout (mm, y up) falls on the page (mm, y down).
struct View {
    double left = 0;
    double top = 0;
    double page_x = 0;
    double page_y = 0;
    double scale = 1;
    double x(Point2 p) const { return page_x + (p.x - left) * scale; }
    double y(Point2 p) const { return page_y + (top - p.y) * scale; }
};

// A page drawn in millimetres, y down from its top left corner, as SVG.
class Page {
public:
    Page(double width, double height) : width_(width), height_(height) {}

    void pen(const char* colour, double width_mm, Stroke stroke = Stroke::solid) {
        pen_ = std::string("fill=\"none\" stroke=\"") + colour + "\" stroke-width=\"" +
               mm(width_mm) + "\"";
        if (stroke == Stroke::dash) {
            pen_ += " stroke-dasharray=\"" + mm(4 * width_mm) + " " + mm(2 * width_mm) + "\"";
        } else if (stroke == Stroke::dot) {
            pen_ += " stroke-dasharray=\"" + mm(width_mm) + " " + mm(2 * width_mm) + "\"";
        }
    }
    void line(double x1, double y1, double x2, double y2) {
        body_ += "<line x1=\"" + mm(x1) + "\" y1=\"" + mm(y1) + "\" x2=\"" + mm(x2) + "\" y2=\"" +
                 mm(y2) + "\" " + pen_ + "/>\n";
    }
    void rect(double x, double y, double w, double h) {
        body_ += "<rect x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" + mm(w) + "\" height=\"" +
                 mm(h) + "\" " + pen_ + "/>\n";
    }
    void fill(double x, double y, double w, double h, const char* colour) {
        body_ += "<rect x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" + mm(w) + "\" height=\"" +
                 mm(h) + "\" fill=\"" + colour + "\"/>\n";
    }
    void poly(const char* element, const std::vector<Point2>& points, const View& view) {
        std::string list;
        for (const Point2 p : points) {
            list += (list.empty() ? "" : " ") + mm(view.x(p)) + "," + mm(view.y(p));
        }
        body_ += std::string("<") + element + " points=\"" + list + "\" " + pen_ + "/>\n";
    }
    // `y` is the text's baseline.
    void text(double x, double y, double height_mm, const std::string& words, bool bold = false) {
        body_ += "<text x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" font-size=\"" + mm(height_mm) +
                 "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" + escaped(words) + "</text>\n";
    }
    // Turned a quarter counterclockwise about its start: it reads upward.
    void text_upward(double x, double y, double height_mm, const std::string& words) {
        body_ += "<text transform=\"translate(" + mm(x) + " " + mm(y) +
                 ") rotate(-90)\" font-size=\"" + mm(height_mm) + "\">" + escaped(words) +
                 "</text>\n";
    }
    void clip(double x, double y, double w, double h) {
        body_ += "<clipPath id=\"window\"><rect x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" +
                 mm(w) + "\" height=\"" + mm(h) +
                 "\"/></clipPath>\n<g clip-path=\"url(#window)\">\n";
    }
    void end_clip() { body_ += "</g>\n"; }

    std::string svg() const {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + mm(width_) +
               "mm\" height=\"" + mm(height_) + "mm\" viewBox=\"0 0 " + mm(width_) + " " +
               mm(height_) + "\" font-family=\"DejaVu Sans, sans-serif\" fill=\"#000000\">\n" +
               body_ + "</svg>\n";
    }

private:
    double width_;
    double height_;
    std::string pen_;
    std::string body_;
};

void paint_pattern(Page& page, const Pattern& pattern, const View& view, bool texts) {
    for (const Piece& piece : pattern.pieces) {
        page.pen(kCutColour, 0.45);
        page.poly("polygon", piece.cut, view);
        page.pen(kSewColour, 0.3, Stroke::dash);
        page.poly("polygon", piece.sew, view);
        const PieceDrawing drawing = piece_drawing(piece);
        page.pen(kMarkColour, 0.3);
        for (const Segment& s : drawing.marks) {
            page.line(view.x(s.from), view.y(s.from), view.x(s.to), view.y(s.to));
        }
        for (const auto& polyline : drawing.mark_polylines) {
            page.poly("polyline", polyline, view);
        }
        if (!texts) {
            continue;
        }
        for (const PatternText& t : drawing.texts) {
            page.text(view.x(t.at), view.y(t.at), t.height_mm * view.scale, t.text);
        }
    }
}

void paint_cross(Page& page, const View& view, const RegistrationMark& mark, bool light = false) {
    const double x = view.x(mark.at);
    const double y = view.y(mark.at);
    const double arm = kCrossArmMm * view.scale;
    page.pen(light ? kGuideColour : kCrossColour, light ? 0.1 : 0.25);
    page.line(x - arm, y, x + arm, y);
    page.line(x, y - arm, x, y + arm);
    for (const PatternText& line : mark.label) {
        page.text(view.x(line.at), view.y(line.at), line.height_mm * view.scale, line.text);
    }
}

// A bar exactly 100 mm long with a tick every 10 mm, and its caption.
void test_bar(Page& page, double x, double y, const Translate& translate) {
    page.fill(x, y, 100, 2, "#000000");
    page.pen("#000000", 0.2);
    for (int tick = 0; tick <= 10; ++tick) {
        page.line(x + tick * 10, y - (tick % 5 == 0 ? 3 : 1.5), x + tick * 10, y);
    }
    page.text(x + 104, y + 2, 3,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "100 mm test bar: measure it before cutting")));
}

void test_square(Page& page, double x, double y, const Translate& translate) {
    page.pen(kGuideColour, 0.3);
    page.rect(x, y, 100, 100);
    page.text(x + 3, y + 7, 3,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "100 × 100 mm square")));
}

double print_check(Page& page, const Pattern& pattern, double x, double y,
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

void sheet_map(Page& page, const Pattern& pattern, const Tiling& tiling, double left, double top,
               double width, double height) {
    const Box extent = tiling_extent(tiling, pattern);
    const double scale =
        std::min(width / (extent.right - extent.left), height / (extent.top - extent.bottom));
    const View view{extent.left, extent.top, left, top, scale};
    paint_pattern(page, pattern, view, false);
    for (int row = 1; row <= tiling.rows; ++row) {
        for (int column = 1; column <= tiling.columns; ++column) {
            const Tile window = window_at(tiling, row, column);
            const bool printed = is_printed(tiling, row, column);
            const Point2 corner{window.left_mm, window.top_mm};
            page.pen(printed ? "#000000" : kGuideColour, 0.2,
                     printed ? Stroke::solid : Stroke::dot);
            page.rect(view.x(corner), view.y(corner), tiling.window_width_mm * scale,
                      tiling.window_height_mm * scale);
            if (printed) {
                page.text(view.x(corner) + 1, view.y(corner) + 4, 3,
                          std::to_string(row) + "," + std::to_string(column));
            }
        }
    }
}

std::string first_page(const Pattern& pattern, const Tiling& tiling, const Translate& translate) {
    Page page(tiling.paper.width_mm, tiling.paper.height_mm);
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
        page.text(
            m + 4, y, 3.5,
            say(translate, piece.name.c_str()) + ": " + say(translate, piece.quantity.c_str()));
    }
    y += 10;
    page.text(
        m, y, 4,
        say(translate,
            HXR4C_TRANSLATABLE("hxr4c::Pattern", "Sheet map: %1 pages of %2 (row, column)"),
            {std::to_string(tiling.tiles.size()), std::to_string(tiling.rows * tiling.columns)}),
        true);
    // The map takes the room left above the test bar, less a place for the 100 mm square: below
    // the map when the layout is wide, beside it when it is tall.
    const double top = y + 4;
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
    return page.svg();
}

std::string page_name(int row, int column) {
    return "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

void shared_edges(Page& page, const Tiling& tiling, const Tile& tile, const View& view,
                  const Translate& translate) {
    const double m = kPrinterMarginMm;
    const double w = tiling.paper.width_mm;
    const double h = tiling.paper.height_mm;
    const double window_top = m + kPageHeaderMm;
    const double middle_x = m + tiling.window_width_mm / 2;
    const double middle_y = window_top + tiling.window_height_mm / 2;
    constexpr double kWords = 2.5;
    for (const SharedEdge& edge : tile.edges) {
        for (const RegistrationMark& mark : edge.marks) {
            paint_cross(page, view, mark);
        }
        const std::string neighbour = page_name(edge.neighbour_row, edge.neighbour_column);
        const std::string words =
            edge.trimmed ? neighbour
                         : say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "glue under %1"),
                               {neighbour});
        const double half = static_cast<double>(words.size()) * kWords * 0.3;
        const bool upright = edge.side == PageSide::left || edge.side == PageSide::right;
        switch (edge.side) {
            case PageSide::left: page.text_upward(m - 3, middle_y + half, kWords, words); break;
            case PageSide::right:
                page.text_upward(w - m + 5, middle_y + half, kWords, words);
                break;
            case PageSide::top: page.text(middle_x - half, m - 3, kWords, words); break;
            case PageSide::bottom: page.text(middle_x - half, h - m + 5, kWords, words); break;
        }
        if (!edge.trimmed) {
            continue;
        }
        const std::string trim = say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "trim here"));
        page.pen("#000000", 0.2, Stroke::dash);
        if (upright) {
            const double x = view.x({edge.trim_at, 0});
            page.line(x, 0, x, h);
            page.text(x + 1, h - m + 5, kWords, trim);
        } else {
            const double y = view.y({0, edge.trim_at});
            page.line(0, y, w, y);
            page.text_upward(m - 3, y - 1, kWords, trim);
        }
    }
}

std::string tile_page(const Pattern& pattern, const Tiling& tiling, const Tile& tile,
                      int number_of_page, const Translate& translate) {
    Page page(tiling.paper.width_mm, tiling.paper.height_mm);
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
    return page.svg();
}

std::string sheet_page(const Pattern& pattern, const Tiling& tiling, const Translate& translate) {
    Page page(tiling.paper.width_mm, tiling.paper.height_mm);
    const double m = kPrinterMarginMm;
    double y = m + 2;
    page.text(m, y, 5,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: canopy pattern"),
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
        paint_cross(page, view, cross, true);
    }
    return page.svg();
}

}  // namespace

PrintedPages pattern_pages(const Pattern& pattern, Paper paper, const Translate& translate) {
    const Tiling tiling = tile(pattern, paper);
    PrintedPages printed{tiling.paper.width_mm, tiling.paper.height_mm, {}};
    if (paper == Paper::sheet) {
        printed.pages.push_back(sheet_page(pattern, tiling, translate));
        return printed;
    }
    printed.pages.push_back(first_page(pattern, tiling, translate));
    int number_of_page = 1;
    for (const Tile& each : tiling.tiles) {
        printed.pages.push_back(tile_page(pattern, tiling, each, ++number_of_page, translate));
    }
    return printed;
}

}  // namespace hxr4c

#include "platform/render/pattern_pdf.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "platform/render/pattern_painting.h"
#include "wing_model/number_text.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

constexpr int kDotsPerInch = 1200;
constexpr double kUnitsPerMm = kDotsPerInch / 25.4;

// The printed words in the builder's language.
QString say(const Translate& translate, const char* english) {
    return QString::fromStdString(translated(translate, "hxr4c::Pattern", english));
}

// A bar exactly 100 mm long with a tick every 10 mm, and its caption: the printer's scale is
// right when a ruler agrees.
void test_bar(PagePainter& page, double x, double y, const Translate& translate) {
    page.fill(x, y, 100, 2, Qt::black);
    page.pen(Qt::black, 0.2);
    for (int tick = 0; tick <= 10; ++tick) {
        page.line(x + tick * 10, y - (tick % 5 == 0 ? 3 : 1.5), x + tick * 10, y);
    }
    page.text(x + 104, y + 2, 3,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "100 mm test bar: measure it before cutting")));
}

void test_square(PagePainter& page, double x, double y, const Translate& translate) {
    page.pen(kGuideColour, 0.3);
    page.rect(x, y, 100, 100);
    page.text(x + 3, y + 7, 3,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "100 × 100 mm square")));
}

QString number(double x, char mark) { return QString::fromStdString(format_general(x, mark)); }

// The instruction to print at full size, the allowances and the test bar: what every printed
// pattern carries, from `y` down; returns where the next line goes.
double print_check(PagePainter& page, const Pattern& pattern, double x, double y,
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
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "seam %1 mm, hem %2 mm, leading edge %3 mm, tip "
                                                "%4 mm"))
                  .arg(number(a.seam_mm, mark), number(a.hem_mm, mark),
                       number(a.leading_edge_mm, mark), number(a.tip_mm, mark)));
    return y + 6;
}

// The layout and the pages' windows, scaled into `width` × `height` at (`left`, `top`): the pages
// printed solid with their row and column, those left out dotted. Every window is inside.
void sheet_map(PagePainter& page, const Pattern& pattern, const Tiling& tiling, double left,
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
            const QPointF corner = view({window.left_mm, window.top_mm});
            const double x = corner.x();
            const double ytop = corner.y();
            page.pen(printed ? Qt::black : kGuideColour, 0.2,
                     printed ? Qt::SolidLine : Qt::DotLine);
            page.rect(x, ytop, tiling.window_width_mm * scale, tiling.window_height_mm * scale);
            if (printed) {
                page.text(x + 1, ytop + 4, 3, QStringLiteral("%1,%2").arg(row).arg(column));
            }
        }
    }
}

void first_page(PagePainter& page, const Pattern& pattern, const Tiling& tiling,
                const Translate& translate) {
    const double m = kPrinterMarginMm;
    double y = m + 8;
    page.text(m, y, 6,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: canopy pattern"))
                  .arg(QString::fromStdString(pattern.kite_name)),
              true);
    y += 8;
    page.text(m, y, 4, QString::fromStdString(pattern.master_size));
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
            say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: %2"))
                .arg(say(translate, piece.name.c_str()), say(translate, piece.quantity.c_str())));
    }
    y += 10;
    page.text(m, y, 4,
              say(translate,
                  HXR4C_TRANSLATABLE("hxr4c::Pattern", "Sheet map: %1 pages of %2 (row, column)"))
                  .arg(tiling.tiles.size())
                  .arg(tiling.rows * tiling.columns),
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
        const double map_bottom = top + std::min(map_height, aspect * width);
        test_square(page, m, map_bottom + 4, translate);
    } else {
        sheet_map(page, pattern, tiling, m, top, width - kSquareRoom, height);
        test_square(page, tiling.paper.width_mm - m - 100, top, translate);
    }
    test_bar(page, m, tiling.paper.height_mm - m - 4, translate);
}

QString page_name(int row, int column) { return QStringLiteral("(%1,%2)").arg(row).arg(column); }

// The strips a page shares with its neighbours: their crosses, drawn whole on both pages; on the
// page laid over, the trim line through the strip's middle across the whole paper; and in the
// margin at each edge the neighbour's row and column, with what to do there.
void shared_edges(PagePainter& page, const Tiling& tiling, const Tile& tile, const View& view,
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
            paint_registration_cross(page, view, mark);
        }
        const QString neighbour = page_name(edge.neighbour_row, edge.neighbour_column);
        const QString words =
            edge.trimmed ? neighbour
                         : say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "glue under %1"))
                               .arg(neighbour);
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
        const QString trim = say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "trim here"));
        page.pen(Qt::black, 0.2, Qt::DashLine);
        if (upright) {
            const double x = view({edge.trim_at, 0}).x();
            page.line(x, 0, x, h);
            page.text(x + 1, h - m + 5, kWords, trim);
        } else {
            const double y = view({0, edge.trim_at}).y();
            page.line(0, y, w, y);
            page.text_upward(m - 3, y - 1, kWords, trim);
        }
    }
}

void tile_page(PagePainter& page, const Pattern& pattern, const Tiling& tiling, const Tile& tile,
               int number_of_page, const Translate& translate) {
    const double m = kPrinterMarginMm;
    page.text(m, m + 4, 3.5,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                                "%1, %2  -  row %3, column %4  (page %5 of %6)"))
                  .arg(QString::fromStdString(pattern.kite_name),
                       QString::fromStdString(pattern.master_size))
                  .arg(tile.row)
                  .arg(tile.column)
                  .arg(number_of_page)
                  .arg(tiling.tiles.size() + 1),
              true);
    test_bar(page, m, m + 9, translate);
    const double window_top = m + kPageHeaderMm;
    const View view{tile.left_mm, tile.top_mm, m, window_top, 1};
    QPainter& qt = page.qt();
    qt.save();
    qt.setClipRect(QRectF(page.at(m, window_top), page.at(m + tiling.window_width_mm,
                                                          window_top + tiling.window_height_mm)));
    paint_pattern(page, pattern, view, true);
    qt.restore();
    page.pen(kGuideColour, 0.15, Qt::DotLine);
    page.rect(m, window_top, tiling.window_width_mm, tiling.window_height_mm);
    shared_edges(page, tiling, tile, view, translate);
}

// The whole layout on one page below a strip with what the tiled pattern's first page says: the
// kite, the print at full size, the allowances, the sheet's size and the test bar. Its crosses
// stand off the pieces, thin and pale.
void sheet_page(PagePainter& page, const Pattern& pattern, const Tiling& tiling,
                const Translate& translate) {
    const double m = kPrinterMarginMm;
    double y = m + 2;
    page.text(m, y, 5,
              say(translate, pattern.roll.edges.empty()
                                 ? HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: canopy pattern")
                                 : HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1: fabric layout"))
                      .arg(QString::fromStdString(pattern.kite_name)) +
                  QStringLiteral(", ") + QString::fromStdString(pattern.master_size),
              true);
    y += 7;
    y = print_check(page, pattern, m, y, translate);
    page.text(m, y, 3.5,
              say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "Sheet: %1 × %2 mm"))
                  .arg(std::lround(tiling.paper.width_mm))
                  .arg(std::lround(tiling.paper.height_mm)));
    test_bar(page, m, y + 6, translate);
    const View view{0, pattern.height_mm, 0, kSheetHeaderMm, 1};
    paint_pattern(page, pattern, view, true);
    for (const RegistrationMark& cross : sheet_crosses(pattern)) {
        paint_registration_cross(page, view, cross, true);
    }
}

}  // namespace

Paper home_paper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter
                                                                              : Paper::A4;
}

std::string pattern_pdf(const Pattern& pattern, Paper paper, const Translate& translate) {
    const Tiling tiling = tile(pattern, paper);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setTitle(say(translate, HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1, canopy pattern"))
                            .arg(QString::fromStdString(pattern.kite_name)));
        writer.setCreator(QStringLiteral("hxr4c"));
        const QPageSize size =
            paper == Paper::A4   ? QPageSize(QPageSize::A4)
            : paper == Paper::A3 ? QPageSize(QPageSize::A3)
            : paper == Paper::Letter
                ? QPageSize(QPageSize::Letter)
                : QPageSize(QSizeF(tiling.paper.width_mm, tiling.paper.height_mm),
                            QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        PagePainter page(painter, kUnitsPerMm);
        if (paper == Paper::sheet) {
            sheet_page(page, pattern, tiling, translate);
        } else {
            first_page(page, pattern, tiling, translate);
            int number_of_page = 1;
            for (const Tile& tile : tiling.tiles) {
                writer.newPage();
                tile_page(page, pattern, tiling, tile, ++number_of_page, translate);
            }
        }
    }
    return bytes.toStdString();
}

}  // namespace hxr4c

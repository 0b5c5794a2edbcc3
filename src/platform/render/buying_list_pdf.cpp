#include "platform/render/buying_list_pdf.h"

#include <QPdfWriter>
#include <algorithm>

#include "platform/render/pattern_painting.h"
#include "platform/render/printed_tables.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

QString say(const Translate& translate, const char* english,
            std::initializer_list<std::string_view> parts = {}) {
    return QString::fromStdString(
        fill_phrase(translated(translate, "hxr4c::BuyingList", english), parts));
}

std::vector<std::pair<Record, bool>> rows(const std::vector<BuyingRecord>& records) {
    std::vector<std::pair<Record, bool>> out;
    out.reserve(records.size());
    for (const BuyingRecord& r : records) {
        out.push_back({{r.what, r.amount, r.unit, r.note}, r.red});
    }
    return out;
}

// How the layout is shown, its long side across the page: in `rows` stretches one under the
// other, `gap` apart, at `scale` page units a layout mm, `height` in all. A long roll is cut into
// stretches where that shows it larger, as long as it takes at most a third of the page.
struct LayoutRows {
    int rows = 1;
    double scale = 0;
    double gap = 0;
    double height = 0;
};

LayoutRows layout_rows(const PageWriter& pages, const Pattern& layout) {
    const double along = std::max(layout.width_mm, layout.height_mm);
    const double across = std::min(layout.width_mm, layout.height_mm);
    LayoutRows shown;
    if (!(across > 0)) {
        return shown;
    }
    shown.gap = pages.height() / 60;
    shown.scale = std::min(pages.width() / along, pages.height() / 3 / across);
    shown.height = across * shown.scale;
    // Only a roll longer than wide runs across the page to be cut.
    for (int rows = 2; layout.height_mm > layout.width_mm && rows <= 6; ++rows) {
        const double scale = pages.width() * rows / along;
        const double height = rows * across * scale + (rows - 1) * shown.gap;
        if (height > pages.height() / 3) {
            break;
        }
        shown = {rows, scale, shown.gap, height};
    }
    return shown;
}

// The layout as `shown`, from the pages' place on, as the pattern's pages draw it but without
// its words, which would be too small to read. A roll longer than wide runs from the left, its
// first edge at the top, and on from the left of the next stretch.
void picture_layout(PageWriter& pages, QPainter& painter, const Pattern& layout,
                    const LayoutRows& shown) {
    const double units_per_mm = painter.device()->logicalDpiX() / 25.4;
    const View view{0, layout.height_mm, 0, 0, shown.scale / units_per_mm};
    const double across = std::min(layout.width_mm, layout.height_mm) * shown.scale;
    const double stretch = pages.width() / shown.scale;  // layout mm a row shows
    for (int row = 0; row < shown.rows; ++row) {
        const double top = pages.y() + row * (across + shown.gap);
        painter.save();
        painter.setClipRect(QRectF(0, top, pages.width(), across));
        if (layout.height_mm > layout.width_mm) {
            // A quarter turn clockwise: the layout's (x, y) falls at (y, x), less the stretches
            // of the rows above.
            painter.translate((layout.height_mm - row * stretch) * shown.scale, top);
            painter.rotate(90);
        } else {
            painter.translate(0, top);
        }
        PagePainter page(painter, units_per_mm);
        paint_pattern(page, layout, view, false);
        painter.restore();
    }
    pages.skip(shown.height);
}

void write_pages(QPdfWriter& writer, const BuyingList& list, const Pattern& layout, char mark,
                 const Translate& translate) {
    QPainter painter(&writer);
    PageWriter pages(writer, painter);
    const BuyingRecords records = buying_records(list, mark, translate);
    const Record columns = buying_columns(translate);
    const std::vector<double> widths = {2.4, 0.8, 0.5, 3.2};
    pages.title(say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "Buying list: %1, %2"),
                    {layout.kite_name, layout.master_size}));
    pages.table(columns, widths, rows(records.to_buy));
    // The picture under its title, both on one page.
    const LayoutRows shown = layout_rows(pages, layout);
    pages.need(shown.height + pages.height() / 15);
    pages.title(say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "The pieces on the roll")));
    picture_layout(pages, painter, layout, shown);
    pages.skip(pages.height() / 100);
    for (const PatternText& words : layout.roll.texts) {
        pages.paragraph(QString::fromStdString(words.text));
    }
    pages.title(say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList",
                                                  "The kite: its mass, the least wind to fly and "
                                                  "its pull")));
    pages.table(columns, widths, rows(records.kite));
}

}  // namespace

std::optional<std::string> buying_list_pdf(const BuyingList& list, const Pattern& layout, char mark,
                                           const Translate& translate) {
    return printed_list_pdf(say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "Buying list")),
                            QStringLiteral("hxr4c"), [&](QPdfWriter& writer) {
                                write_pages(writer, list, layout, mark, translate);
                            });
}

}  // namespace hxr4c

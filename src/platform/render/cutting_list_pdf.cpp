#include "platform/render/cutting_list_pdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/render/profile_painting.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c {

namespace {

using Record = std::vector<std::string>;

// The part of a cell's width its text takes, the rest a margin on each side.
constexpr double kTextShare = 0.92;

// Writes rows down the pages: a row that does not fit on the page goes whole onto the next,
// under the table's column captions again.
class PageWriter {
public:
    PageWriter(QPdfWriter& writer, QPainter& painter)
        : writer_(writer),
          painter_(painter),
          page_(writer.pageLayout().paintRectPixels(writer.resolution())) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8);
        painter_.setFont(font);
        row_height_ = QFontMetricsF(font, &writer).lineSpacing() * 1.5;
    }

    double width() const { return page_.width(); }
    double y() const { return y_; }
    void skip(double height) { y_ += height; }

    void title(const QString& text) {
        QFont font = painter_.font();
        const QFont normal = font;
        font.setBold(true);
        font.setPointSizeF(11);
        painter_.setFont(font);
        // A long title wraps within the page rather than running off its edge.
        const QRectF room(0, 0, page_.width(), 1e6);
        const double height =
            painter_.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text).height();
        need(height + row_height_);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(0, y_ + row_height_ * 0.3, page_.width(), height),
                          Qt::TextWordWrap | Qt::AlignLeft, text);
        y_ += height + row_height_ * 0.6;
        painter_.setFont(normal);
    }

    // A table whose column captions head it again on each new page; an empty caption row is
    // left out.
    void table(const Record& columns, const std::vector<double>& widths,
               const std::vector<std::pair<Record, bool>>& rows) {
        const bool headed = std::any_of(columns.begin(), columns.end(),
                                        [](const std::string& c) { return !c.empty(); });
        header_ = headed ? columns : Record{};
        widths_ = widths;
        widen_for_words(rows);
        need(row_height_ * 2);
        if (headed) {
            row(header_, true, false);
        }
        for (const auto& [record, red] : rows) {
            row(record, false, red);
        }
        y_ += row_height_;
    }

private:
    // Each column at least as wide as its longest word, in bold in the captions, so that a long
    // word of a language ("Anstellwinkel") is never cut; the other columns share the rest of the
    // page in their proportions. Where the page cannot hold every column's longest word, the
    // widths stay as asked.
    void widen_for_words(const std::vector<std::pair<Record, bool>>& rows) {
        std::vector<double> least(widths_.size(), 0);  // parts of the page's width
        const auto measure = [&](const Record& record, bool bold) {
            QFont font = painter_.font();
            font.setBold(bold);
            const QFontMetricsF metrics(font, &writer_);
            for (size_t i = 0; i < record.size() && i < least.size(); ++i) {
                for (const QString& word :
                     QString::fromStdString(record[i]).split(' ', Qt::SkipEmptyParts)) {
                    least[i] = std::max(
                        least[i], metrics.horizontalAdvance(word) / (kTextShare * page_.width()));
                }
            }
        };
        measure(header_, true);
        for (const auto& [record, red] : rows) {
            measure(record, false);
        }
        // A column raised to its least keeps it; the others share what is left, until none of
        // them falls below its own least.
        std::vector<bool> raised(widths_.size(), false);
        for (size_t pass = 0; pass <= widths_.size(); ++pass) {
            double kept = 0;
            double shared = 0;
            for (size_t i = 0; i < widths_.size(); ++i) {
                if (raised[i]) {
                    kept += least[i];
                } else {
                    shared += widths_[i];
                }
            }
            if (kept >= 1 || shared <= 0) {
                return;
            }
            const auto share = [&](size_t i) { return widths_[i] / shared * (1 - kept); };
            bool raised_one = false;
            for (size_t i = 0; i < widths_.size(); ++i) {
                if (!raised[i] && share(i) < least[i]) {
                    raised[i] = raised_one = true;
                }
            }
            if (!raised_one) {
                std::vector<double> fitted(widths_.size());
                for (size_t i = 0; i < widths_.size(); ++i) {
                    fitted[i] = raised[i] ? least[i] : share(i);
                }
                widths_ = fitted;
                return;
            }
        }
    }

    void need(double height) {
        if (y_ + height > page_.height()) {
            new_page();
        }
    }

    void new_page() {
        writer_.newPage();
        y_ = 0;
    }

    // A row as high as its tallest cell, whose text wraps within the cell's width.
    double row_height(const Record& record) const {
        const QFontMetricsF metrics(painter_.font(), &writer_);
        double height = row_height_;
        for (size_t i = 0; i < record.size() && i < widths_.size(); ++i) {
            const QRectF room(0, 0, cell_width(i) * kTextShare, 1e6);
            const QRectF text =
                metrics.boundingRect(room, Qt::TextWordWrap, QString::fromStdString(record[i]));
            height = std::max(height, text.height() + row_height_ - metrics.height());
        }
        return height;
    }

    double cell_width(size_t i) const {
        const double total = std::accumulate(widths_.begin(), widths_.end(), 0.0);
        return page_.width() * widths_[i] / total;
    }

    void row(const Record& record, bool header, bool red) {
        QFont font = painter_.font();
        font.setBold(header);
        painter_.setFont(font);
        const double height = row_height(record);
        if (y_ + height > page_.height()) {
            new_page();
            if (!header && !header_.empty()) {
                row(header_, true, false);
                font.setBold(false);
                painter_.setFont(font);
            }
        }
        double x = 0;
        for (size_t i = 0; i < record.size() && i < widths_.size(); ++i) {
            const double w = cell_width(i);
            const QRectF cell(x, y_, w, height);
            painter_.setPen(QColor(200, 200, 200));
            painter_.drawRect(cell);
            painter_.setPen(red ? QColor(255, 0, 0) : QColor(0, 0, 0));
            const double margin = w * (1 - kTextShare) / 2;
            painter_.drawText(cell.adjusted(margin, 0, -margin, 0),
                              Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                              QString::fromStdString(record[i]));
            x += w;
        }
        y_ += height;
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    QRectF page_;
    double row_height_ = 0;
    double y_ = 0;
    Record header_;
    std::vector<double> widths_;
};

std::vector<std::pair<Record, bool>> pairs_rows(
    const std::vector<std::pair<std::string, std::string>>& items) {
    std::vector<std::pair<Record, bool>> rows;
    rows.reserve(items.size());
    for (const auto& [caption, value] : items) {
        rows.push_back({{caption, value}, false});
    }
    return rows;
}

// The list's words and the CSV's column captions, which are kept in English there.
QString say(const Translate& translate, const char* english) {
    return QString::fromStdString(translated(translate, "hxr4c::CuttingList", english));
}

Record say_all(const Translate& translate, const Record& captions) {
    Record out;
    out.reserve(captions.size());
    for (const std::string& caption : captions) {
        out.push_back(say(translate, caption.c_str()).toStdString());
    }
    return out;
}

// Each ladder under its own title; a ladder the kite cannot have is one line saying why.
void write_ladders(PageWriter& pages, const CuttingList& list, const Translate& translate) {
    for (const TrimSection& ladder : list.ladders) {
        pages.title(
            say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList",
                                              "Trim ladder, %1, knots %2 cm apart: every "
                                              "line shortened (-) or lengthened (+) by the "
                                              "change"))
                .arg(say(translate, ladder.lines.c_str()), QString::fromStdString(ladder.step)));
        if (!ladder.missing.empty()) {
            pages.table(
                {""}, {1},
                {{{say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "No ladder: %1."))
                       .arg(QString::fromStdString(ladder.missing))
                       .toStdString()},
                  false}});
            continue;
        }
        std::vector<std::pair<Record, bool>> rungs;
        rungs.reserve(ladder.rungs.size());
        for (const TrimRung& rung : ladder.rungs) {
            rungs.push_back(
                {ladder_record(ladder, rung, translate), rung.stopped || !rung.red.empty()});
        }
        std::vector<double> widths = {1.3, 1, 1, 1};
        if (ladder.shows_C_profile) {
            widths.insert(widths.end(), {1, 1});
        }
        widths.push_back(2.5);
        pages.table(say_all(translate, ladder_columns(ladder)), widths, rungs);
    }
}

void write_pages(QPdfWriter& writer, const CuttingList& list, const ProfilePicture& picture,
                 const Translate& translate) {
    QPainter painter(&writer);
    PageWriter pages(writer, painter);
    pages.title(say(translate, kCuttingListTitle));
    pages.table({"", ""}, {1.3, 3}, pairs_rows(heading_items(list, translate)));
    // The profiles at their true proportions, a third of the page high at most.
    const QSize size = profile_picture_size(picture, 1000);
    const double height =
        std::min(pages.width() * size.height() / size.width(), pages.width() * 0.55);
    const QRectF area(0, pages.y(), height * size.width() / size.height(), height);
    paint_profile_picture(painter, area, picture);
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(area);
    pages.skip(height + 20);
    pages.title(say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "Planform (cm)")));
    pages.table(
        {say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "dimension")).toStdString(), "cm"},
        {1, 1, 4}, pairs_rows(list.planform));
    std::vector<std::pair<Record, bool>> lines;
    lines.reserve(list.lines.size());
    for (const CutLine& line : list.lines) {
        lines.push_back({line_record(line, translate, LineNames::in_language), line.red});
    }
    pages.title(
        say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList",
                                          "Lines, each on the left and on the right of the kite")));
    pages.table(say_all(translate, line_columns()),
                {1.9, 1.4, 1.2, 1.1, 1.5, 1.1, 1.3, 1.2, 1.0, 1.0, 2.0, 1.0}, lines);
    std::vector<std::pair<Record, bool>> groups;
    groups.reserve(list.groups.size());
    for (const CutGroup& group : list.groups) {
        groups.push_back({group_record(group, translate, LineNames::in_language), group.red});
    }
    pages.title(say(translate,
                    HXR4C_TRANSLATABLE("hxr4c::CuttingList", "Equal cut lengths, cut together")));
    pages.table(say_all(translate, group_columns()), {1, 1, 5, 1.5}, groups);
    write_ladders(pages, list, translate);
}

}  // namespace

std::optional<std::string> cutting_list_pdf(const CuttingList& list, const ProfilePicture& picture,
                                            const Translate& translate) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(say(translate, kCuttingListTitle));
        writer.setCreator(QString::fromStdString(list.origin.program + " " + list.origin.version));
        write_pages(writer, list, picture, translate);
    }
    return buffer.data().toStdString();
}

}  // namespace hxr4c

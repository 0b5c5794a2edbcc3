#include "platform/render/printed_tables.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace hxr4c {

namespace {

// The part of a cell's width its text takes, the rest a margin on each side.
constexpr double kTextShare = 0.92;

}  // namespace

PageWriter::PageWriter(QPdfWriter& writer, QPainter& painter)
    : writer_(writer),
      painter_(painter),
      page_(writer.pageLayout().paintRectPixels(writer.resolution())) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    painter_.setFont(font);
    row_height_ = QFontMetricsF(font, &writer).lineSpacing() * 1.5;
}

void PageWriter::title(const QString& text) {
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

void PageWriter::paragraph(const QString& text) {
    const QRectF room(0, 0, page_.width(), 1e6);
    const double height =
        painter_.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text).height();
    need(height);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, y_, page_.width(), height), Qt::TextWordWrap | Qt::AlignLeft, text);
    y_ += height + row_height_ * 0.5;
}

void PageWriter::table(const Record& columns, const std::vector<double>& widths,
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

// Each column at least as wide as its longest word, in bold in the captions, so that a long
// word of a language ("Anstellwinkel") is never cut; the other columns share the rest of the
// page in their proportions. Where the page cannot hold every column's longest word, the
// widths stay as asked.
void PageWriter::widen_for_words(const std::vector<std::pair<Record, bool>>& rows) {
    std::vector<double> least(widths_.size(), 0);  // parts of the page's width
    const auto measure = [&](const Record& record, bool bold) {
        QFont font = painter_.font();
        font.setBold(bold);
        const QFontMetricsF metrics(font, &writer_);
        for (size_t i = 0; i < record.size() && i < least.size(); ++i) {
            for (const QString& word :
                 QString::fromStdString(record[i]).split(' ', Qt::SkipEmptyParts)) {
                least[i] = std::max(least[i],
                                    metrics.horizontalAdvance(word) / (kTextShare * page_.width()));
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

void PageWriter::need(double height) {
    if (y_ + height > page_.height()) {
        new_page();
    }
}

void PageWriter::new_page() {
    writer_.newPage();
    y_ = 0;
}

// A row as high as its tallest cell, whose text wraps within the cell's width.
double PageWriter::row_height(const Record& record) const {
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

double PageWriter::cell_width(size_t i) const {
    const double total = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    return page_.width() * widths_[i] / total;
}

void PageWriter::row(const Record& record, bool header, bool red) {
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

void set_list_page(QPdfWriter& writer) {
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    writer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
}

std::optional<std::string> printed_list_pdf(const QString& title, const QString& creator,
                                            const std::function<void(QPdfWriter&)>& write) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        set_list_page(writer);
        writer.setTitle(title);
        writer.setCreator(creator);
        write(writer);
    }
    return buffer.data().toStdString();
}

}  // namespace hxr4c

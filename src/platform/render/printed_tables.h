#pragma once
// The printed lists' pages: titles and tables written down A4 or Letter pages, a row that does
// not fit going whole onto the next page under its table's captions again. The cutting list and
// the buying list are printed with it.

#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hxr4c {

using Record = std::vector<std::string>;

class PageWriter {
public:
    PageWriter(QPdfWriter& writer, QPainter& painter);

    // The page's printable width and height, in the writer's units.
    double width() const { return page_.width(); }
    double height() const { return page_.height(); }
    double y() const { return y_; }
    void skip(double height) { y_ += height; }
    // A new page unless `height` more fits on this one.
    void need(double height);

    void title(const QString& text);
    // A paragraph in the tables' font, wrapped within the page.
    void paragraph(const QString& text);

    // A table whose column captions head it again on each new page; an empty caption row is
    // left out. Each row with whether it is red.
    void table(const Record& columns, const std::vector<double>& widths,
               const std::vector<std::pair<Record, bool>>& rows);

private:
    void widen_for_words(const std::vector<std::pair<Record, bool>>& rows);
    void new_page();
    double row_height(const Record& record) const;
    double cell_width(size_t i) const;
    void row(const Record& record, bool header, bool red);

    QPdfWriter& writer_;
    QPainter& painter_;
    QRectF page_;
    double row_height_ = 0;
    double y_ = 0;
    Record header_;
    std::vector<double> widths_;
};

// A PDF writer on A4, or on Letter where the machine's locale measures in inches, with the
// printed lists' margins and resolution.
void set_list_page(QPdfWriter& writer);

// A printed list's PDF with its title and creator, its pages written by `write` on the list's
// page; nothing when no QGuiApplication runs to paint it.
std::optional<std::string> printed_list_pdf(const QString& title, const QString& creator,
                                            const std::function<void(QPdfWriter&)>& write);

}  // namespace hxr4c

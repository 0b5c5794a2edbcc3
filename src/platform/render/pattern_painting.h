#pragma once
// The canopy pattern's page surface on a QPainter in millimetres: the printed PDF and the window's
// preview play the pattern's drawing (pattern/printed_pages.h) through it.

#include <QColor>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointF>

#include "pattern/printed_pages.h"

namespace hxr4c {

inline QColor qt_colour(Rgb colour) { return {colour.r, colour.g, colour.b}; }

// Draws in millimetres on a page or widget, y down from its top left corner, at `units_per_mm`
// device units a millimetre; the next page is a new page of `pages`, when there is one.
class PagePainter final : public PageSurface {
public:
    PagePainter(QPainter& painter, double units_per_mm, QPagedPaintDevice* pages = nullptr)
        : p_(painter), units_(units_per_mm), pages_(pages) {}

    QPointF at(double x_mm, double y_mm) const { return QPointF(x_mm, y_mm) * units_; }
    QPointF at(PagePoint mm) const { return at(mm.x, mm.y); }

    void pen(Rgb colour, double width_mm, Stroke stroke = Stroke::solid) override;
    void line(double x1, double y1, double x2, double y2) override;
    void rect(double x, double y, double w, double h) override;
    void fill(double x, double y, double w, double h, Rgb colour) override;
    void polyline(const std::vector<PagePoint>& points, bool closed) override;
    void text(double x, double y, double height_mm, const std::string& words,
              bool bold = false) override;
    void text_upward(double x, double y, double height_mm, const std::string& words) override;
    void clip(double x, double y, double w, double h) override;
    void end_clip() override;
    void next_page() override;

private:
    QFont font(double height_mm, bool bold) const;

    QPainter& p_;
    double units_;
    QPagedPaintDevice* pages_;
};

}  // namespace hxr4c

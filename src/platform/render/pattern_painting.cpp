#include "platform/render/pattern_painting.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace hxr4c {

void PagePainter::pen(Rgb colour, double width_mm, Stroke stroke) {
    const Qt::PenStyle style = stroke == Stroke::dash  ? Qt::DashLine
                               : stroke == Stroke::dot ? Qt::DotLine
                                                       : Qt::SolidLine;
    p_.setPen(QPen(qt_colour(colour), width_mm * units_, style, Qt::FlatCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
}

void PagePainter::line(double x1, double y1, double x2, double y2) {
    p_.drawLine(at(x1, y1), at(x2, y2));
}

void PagePainter::rect(double x, double y, double w, double h) {
    p_.drawRect(QRectF(at(x, y), at(x + w, y + h)));
}

void PagePainter::fill(double x, double y, double w, double h, Rgb colour) {
    p_.fillRect(QRectF(at(x, y), at(x + w, y + h)), qt_colour(colour));
}

void PagePainter::polyline(const std::vector<PagePoint>& points, bool closed) {
    QPolygonF polygon;
    for (const PagePoint p : points) {
        polygon << at(p);
    }
    if (closed) {
        p_.drawPolygon(polygon);
    } else {
        p_.drawPolyline(polygon);
    }
}

QFont PagePainter::font(double height_mm, bool bold) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height_mm * units_))));
    font.setBold(bold);
    return font;
}

void PagePainter::text(double x, double y, double height_mm, const std::string& words, bool bold) {
    p_.setFont(font(height_mm, bold));
    p_.setPen(Qt::black);
    p_.drawText(at(x, y), QString::fromStdString(words));
}

void PagePainter::text_upward(double x, double y, double height_mm, const std::string& words) {
    p_.save();
    p_.translate(at(x, y));
    p_.rotate(-90);
    p_.setFont(font(height_mm, false));
    p_.setPen(Qt::black);
    p_.drawText(QPointF(0, 0), QString::fromStdString(words));
    p_.restore();
}

void PagePainter::clip(double x, double y, double w, double h) {
    p_.save();
    p_.setClipRect(QRectF(at(x, y), at(x + w, y + h)));
}

void PagePainter::end_clip() { p_.restore(); }

void PagePainter::next_page() {
    if (pages_ != nullptr) {
        pages_->newPage();
    }
}

}  // namespace hxr4c

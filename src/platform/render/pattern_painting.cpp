#include "platform/render/pattern_painting.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "pattern/pattern_drawing.h"

namespace hxr4c {

namespace {

QPolygonF polygon(const PagePainter& page, const std::vector<Point2>& points, const View& view) {
    QPolygonF out;
    for (const Point2 p : points) {
        out << page.at(view(p));
    }
    return out;
}

}  // namespace

void PagePainter::pen(const QColor& colour, double width_mm, Qt::PenStyle style) {
    p_.setPen(QPen(colour, width_mm * units_, style, Qt::FlatCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
}

void PagePainter::line(double x1, double y1, double x2, double y2) {
    p_.drawLine(at(x1, y1), at(x2, y2));
}

void PagePainter::rect(double x, double y, double w, double h) {
    p_.drawRect(QRectF(at(x, y), at(x + w, y + h)));
}

void PagePainter::fill(double x, double y, double w, double h, const QColor& colour) {
    p_.fillRect(QRectF(at(x, y), at(x + w, y + h)), colour);
}

void PagePainter::text(double x, double y, double height_mm, const QString& words, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height_mm * units_))));
    font.setBold(bold);
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(at(x, y), words);
}

void PagePainter::text_upward(double x, double y, double height_mm, const QString& words) {
    p_.save();
    p_.translate(at(x, y));
    p_.rotate(-90);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height_mm * units_))));
    p_.setFont(font);
    p_.setPen(Qt::black);
    p_.drawText(QPointF(0, 0), words);
    p_.restore();
}

void paint_pattern(PagePainter& page, const Pattern& pattern, const View& view, bool texts) {
    // A fabric layout's roll: its edges grey, its words with the pieces'.
    page.pen(QColor(0x80, 0x80, 0x80), 0.5);
    for (const Segment& s : pattern.roll.edges) {
        page.qt().drawLine(page.at(view(s.from)), page.at(view(s.to)));
    }
    for (const PatternText& t : texts ? pattern.roll.texts : std::vector<PatternText>{}) {
        const QPointF at = view(t.at);
        page.text(at.x(), at.y(), t.height_mm * view.scale, QString::fromStdString(t.text));
    }
    for (const Piece& piece : pattern.pieces) {
        page.pen(kCutColour, 0.45);
        page.qt().drawPolygon(polygon(page, piece.cut, view));
        page.pen(kSewColour, 0.3, Qt::DashLine);
        page.qt().drawPolygon(polygon(page, piece.sew, view));
        const PieceDrawing drawing = piece_drawing(piece);
        page.pen(kMarkColour, 0.3);
        for (const Segment& s : drawing.marks) {
            page.qt().drawLine(page.at(view(s.from)), page.at(view(s.to)));
        }
        for (const auto& polyline : drawing.mark_polylines) {
            page.qt().drawPolyline(polygon(page, polyline, view));
        }
        if (!texts) {
            continue;
        }
        for (const PatternText& t : drawing.texts) {
            const QPointF at = view(t.at);
            page.text(at.x(), at.y(), t.height_mm * view.scale, QString::fromStdString(t.text));
        }
    }
}

void paint_registration_cross(PagePainter& page, const View& view, const RegistrationMark& mark,
                              bool light) {
    const QPointF centre = view(mark.at);
    const double x = centre.x();
    const double y = centre.y();
    const double arm = kCrossArmMm * view.scale;
    page.pen(light ? kGuideColour : kCrossColour, light ? 0.1 : 0.25);
    page.line(x - arm, y, x + arm, y);
    page.line(x, y - arm, x, y + arm);
    for (const PatternText& line : mark.label) {
        const QPointF at = view(line.at);
        page.text(at.x(), at.y(), line.height_mm * view.scale, QString::fromStdString(line.text));
    }
}

}  // namespace hxr4c

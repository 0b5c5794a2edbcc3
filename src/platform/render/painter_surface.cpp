#include "platform/render/painter_surface.h"

#include <algorithm>
#include <cmath>

namespace hxr4c {

QRectF fitted_rect(const QRectF& area, double aspect) {
    QSizeF size(area.width(), area.width() / aspect);
    if (size.height() > area.height()) {
        size = {area.height() * aspect, area.height()};
    }
    return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
            size.width(), size.height()};
}

void PainterSurface::set_scale(double left, double top, double right, double bottom) {
    flush();
    centre_x_ = (left + right) / 2;
    centre_y_ = (top + bottom) / 2;
    const double width = right - left;
    const double height = bottom - top;
    // An empty logical rectangle has no scale; nothing can be drawn in it.
    if (width == 0 || height == 0 || !std::isfinite(width) || !std::isfinite(height)) {
        scale_x_ = scale_y_ = 0;
        return;
    }
    const double scale =
        std::min(surface_.width() / std::abs(width), surface_.height() / std::abs(height));
    // The corners say which way each axis runs: y grows upwards in the profile plane.
    scale_x_ = std::copysign(scale, width);
    scale_y_ = std::copysign(scale, height);
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Rgb color) {
    if (scale_x_ == 0) {
        return;
    }
    if (style_ == Qt::SolidLine) {
        painter_.setPen(pen(color));
        painter_.drawLine(map(x1, y1), map(x2, y2));
        return;
    }
    const QPointF from = map(x1, y1);
    if (polyline_.isEmpty() || polyline_.last() != from || !(polyline_color_ == color)) {
        flush();
        polyline_ << from;
        polyline_color_ = color;
    }
    polyline_ << map(x2, y2);
}

QPen PainterSurface::pen(Rgb color) const {
    QPen pen(QColor(color.r, color.g, color.b));
    pen.setWidthF(width_px_ * pen_scale_);
    pen.setCapStyle(style_ == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
    pen.setStyle(style_);
    return pen;
}

void PainterSurface::flush() {
    if (polyline_.size() >= 2) {
        painter_.setPen(pen(polyline_color_));
        painter_.drawPolyline(polyline_);
    }
    polyline_.clear();
}

QPointF PainterSurface::map(double x, double y) const {
    return {surface_.center().x() + (x - centre_x_) * scale_x_,
            surface_.center().y() + (y - centre_y_) * scale_y_};
}

}  // namespace hxr4c

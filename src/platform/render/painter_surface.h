#pragma once
// The drawing operations of a redraw played onto a QPainter: the window's drawing surface, the
// saved profile picture and the printed cutting list draw the profiles with this one painter.

#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include "profile/plot_surface.h"

namespace hxr4c {

// The largest rectangle of proportions `aspect` (width over height), centred in `area`.
QRectF fitted_rect(const QRectF& area, double aspect);

// Logical centimetres map onto `surface` at one scale for both axes, so a profile keeps its true
// shape: the logical rectangle is centred on the surface, as large as the surface holds it. Line
// widths are in pixels of a 96 dpi screen, multiplied by `pen_scale` on larger pictures.
class PainterSurface final : public PlotSurface {
public:
    // `style` draws every line dashed or dotted, as a second kite drawn over the first is.
    PainterSurface(QPainter& painter, QRectF surface, double pen_scale = 1.0,
                   Qt::PenStyle style = Qt::SolidLine)
        : painter_(painter), surface_(surface), pen_scale_(pen_scale), style_(style) {}
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;
    ~PainterSurface() override { flush(); }

    void clear() override {}
    void set_scale(double left, double top, double right, double bottom) override;
    void set_line_width(int pixels) override {
        flush();
        width_px_ = pixels;
    }
    void line(double x1, double y1, double x2, double y2, Rgb color) override;

private:
    QPointF map(double x, double y) const;
    QPen pen(Rgb color) const;
    // A dashed line is drawn as one polyline through the segments that meet, so that its dashes
    // run on along the profile rather than starting again at each short segment.
    void flush();

    QPainter& painter_;
    QRectF surface_;
    double pen_scale_;
    Qt::PenStyle style_;
    double centre_x_ = 0, centre_y_ = 0, scale_x_ = 0, scale_y_ = 0;
    int width_px_ = 1;
    QPolygonF polyline_;
    Rgb polyline_color_;
};

}  // namespace hxr4c

#pragma once
// The drawing operations of a redraw played onto a QPainter: the window's drawing surface, the
// saved profile picture and the printed cutting list draw the profiles with this one painter.

#include <QPainter>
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
    PainterSurface(QPainter& painter, QRectF surface, double pen_scale = 1.0)
        : painter_(painter), surface_(surface), pen_scale_(pen_scale) {}

    void clear() override {}
    void set_scale(double left, double top, double right, double bottom) override;
    void set_line_width(int pixels) override { width_px_ = pixels; }
    void line(double x1, double y1, double x2, double y2, Rgb color) override;

private:
    QPointF map(double x, double y) const;

    QPainter& painter_;
    QRectF surface_;
    double pen_scale_;
    double centre_x_ = 0, centre_y_ = 0, scale_x_ = 0, scale_y_ = 0;
    int width_px_ = 1;
};

}  // namespace hxr4c

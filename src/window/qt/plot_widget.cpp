#include "window/qt/plot_widget.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace hxr4c {

namespace {

constexpr double kSurfaceAspect =
    static_cast<double>(kPlotSurfacePixels.width()) / kPlotSurfacePixels.height();

// The largest rectangle of the surface's proportions, centred in `area`.
QRectF surface_in(const QRectF& area) {
    QSizeF size(area.width(), area.width() / kSurfaceAspect);
    if (size.height() > area.height()) {
        size = {area.height() * kSurfaceAspect, area.height()};
    }
    return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
            size.width(), size.height()};
}

// Draws the picture's operations with a QPainter. Logical centimetres map onto the surface at one
// scale for both axes, so a profile keeps its true shape: the logical rectangle is centred on the
// surface, as large as the surface holds it.
class PainterSurface final : public PlotSurface {
public:
    PainterSurface(QPainter& painter, QRectF surface) : painter_(painter), surface_(surface) {}

    void clear() override {}

    void set_scale(double left, double top, double right, double bottom) override {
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

    void set_line_width(int pixels) override { width_px_ = pixels; }

    void line(double x1, double y1, double x2, double y2, Rgb color) override {
        if (scale_x_ == 0) {
            return;
        }
        QPen pen(QColor(color.r, color.g, color.b));
        pen.setWidthF(width_px_);
        pen.setCapStyle(Qt::RoundCap);
        painter_.setPen(pen);
        painter_.drawLine(map(x1, y1), map(x2, y2));
    }

private:
    QPointF map(double x, double y) const {
        return {surface_.center().x() + (x - centre_x_) * scale_x_,
                surface_.center().y() + (y - centre_y_) * scale_y_};
    }

    QPainter& painter_;
    QRectF surface_;
    double centre_x_ = 0, centre_y_ = 0, scale_x_ = 0, scale_y_ = 0;
    int width_px_ = 1;
};

}  // namespace

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("plot");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // A click on the drawing takes the focus, so a field being typed in is left first.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName("profile plot");
}

void PlotWidget::set_picture(const DisplayList* picture) {
    picture_ = picture;
    update();
}

void PlotWidget::set_drawing_area(QWidget* area) {
    drawing_area_ = area;
    update();
}

QSize PlotWidget::sizeHint() const {
    // Captions add to the drawing.
    return layout() != nullptr ? kPlotSurfacePixels.expandedTo(layout()->sizeHint())
                               : kPlotSurfacePixels;
}

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture_ != nullptr) {
        const QRectF area = drawing_area_ ? QRectF(drawing_area_->geometry()) : QRectF(rect());
        painter.setClipRect(area);
        PainterSurface surface(painter, surface_in(area));
        picture_->replay(surface);
    }
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

}  // namespace hxr4c

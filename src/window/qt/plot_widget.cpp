#include "window/qt/plot_widget.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace hxr4c {

namespace {

// Draws the picture's operations with a QPainter: logical coordinates map linearly onto the
// widget, upper-left corner to upper-left corner.
class PainterSurface final : public PlotSurface {
public:
    PainterSurface(QPainter& painter, QRectF area) : painter_(painter), area_(area) {}

    void clear() override {}

    void set_scale(double left, double top, double right, double bottom) override {
        left_ = left;
        top_ = top;
        width_ = right - left;
        height_ = bottom - top;
    }

    void set_line_width(int pixels) override { width_px_ = pixels; }

    void line(double x1, double y1, double x2, double y2, Rgb color) override {
        // An empty logical rectangle has no scale; nothing can be drawn in it.
        if (width_ == 0 || height_ == 0 || !std::isfinite(width_) || !std::isfinite(height_)) {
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
        return {area_.x() + (x - left_) / width_ * area_.width(),
                area_.y() + (y - top_) / height_ * area_.height()};
    }

    QPainter& painter_;
    QRectF area_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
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
    // The drawing of the calculator's first toolkit was 337 x 334 pixels; captions add to it.
    const QSize drawing{337, 334};
    return layout() != nullptr ? drawing.expandedTo(layout()->sizeHint()) : drawing;
}

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture_ != nullptr) {
        const QRectF area = drawing_area_ ? QRectF(drawing_area_->geometry()) : QRectF(rect());
        painter.setClipRect(area);
        PainterSurface surface(painter, area);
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

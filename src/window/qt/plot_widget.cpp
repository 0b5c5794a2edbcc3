#include "window/qt/plot_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace hxr4c {

namespace {

// Draws the picture's operations with a QPainter: logical coordinates map linearly onto the
// widget, upper-left corner to upper-left corner.
class PainterSurface final : public PlotSurface {
public:
    PainterSurface(QPainter& painter, QSizeF size) : painter_(painter), size_(size) {}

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
        return {(x - left_) / width_ * size_.width(), (y - top_) / height_ * size_.height()};
    }

    QPainter& painter_;
    QSizeF size_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int width_px_ = 1;
};

}  // namespace

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("plot");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName("profile plot");
}

void PlotWidget::set_picture(const DisplayList* picture) {
    picture_ = picture;
    update();
}

QSize PlotWidget::sizeHint() const { return {337, 334}; }

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture_ != nullptr) {
        PainterSurface surface(painter, size());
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

#include "gui/pattern/pattern_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/render/pattern_painting.h"

namespace hxr4c {

namespace {

// The room kept free around the whole layout when it fits.
constexpr double kMargin = 10;
// The drawing never leaves the widget by more than all but this many pixels.
constexpr double kKeptInSight = 40;

}  // namespace

PatternView::PatternView(QWidget* parent) : QWidget(parent) {
    setObjectName("pattern_view");
    setMinimumSize(640, 360);
    setCursor(Qt::OpenHandCursor);
}

void PatternView::show_pattern(const Pattern* pattern, std::optional<Tiling> tiling) {
    pattern_ = pattern;
    tiling_ = std::move(tiling);
    keep_in_sight();
    update();
}

Box PatternView::extent() const {
    if (pattern_ == nullptr) {
        return {};
    }
    if (tiling_ && tiling_->tiles.size() > 1) {
        return tiling_extent(*tiling_, *pattern_);
    }
    return {0, 0, pattern_->width_mm, pattern_->height_mm};
}

double PatternView::fit_scale() const {
    const Box box = extent();
    if (box.right <= box.left || box.top <= box.bottom) {
        return 0;
    }
    return std::max(0.0, std::min((width() - 2 * kMargin) / (box.right - box.left),
                                  (height() - 2 * kMargin) / (box.top - box.bottom)));
}

double PatternView::pixels_per_mm() const { return fit_scale() * zoom_; }

QPointF PatternView::widget_point(Point2 mm) const {
    const Box box = extent();
    const double scale = pixels_per_mm();
    return QPointF(kMargin + pan_.x() + (mm.x - box.left) * scale,
                   kMargin + pan_.y() + (box.top - mm.y) * scale);
}

void PatternView::zoom_in() { zoom_about(kZoomStep, rect().center()); }

void PatternView::zoom_out() { zoom_about(1 / kZoomStep, rect().center()); }

void PatternView::fit() {
    zoom_ = 1;
    pan_ = {};
    update();
}

void PatternView::zoom_about(double factor, QPointF at) {
    const double zoom = std::clamp(zoom_ * factor, 1.0, kMostZoom);
    if (zoom == 1) {
        fit();
        return;
    }
    // The corner moves away from the point held by the change of scale.
    const QPointF corner = QPointF(kMargin, kMargin) + pan_;
    const QPointF moved = at + (corner - at) * (zoom / zoom_);
    pan_ = moved - QPointF(kMargin, kMargin);
    zoom_ = zoom;
    keep_in_sight();
    update();
}

void PatternView::keep_in_sight() {
    // The whole layout has nothing to pan.
    if (zoom_ == 1) {
        pan_ = {};
        return;
    }
    const Box box = extent();
    const double scale = pixels_per_mm();
    const double drawn_width = (box.right - box.left) * scale;
    const double drawn_height = (box.top - box.bottom) * scale;
    const auto clamp = [](double offset, double drawn, double room) {
        const double least = kKeptInSight - kMargin - drawn;
        const double most = room - kKeptInSight - kMargin;
        return least <= most ? std::clamp(offset, least, most) : offset;
    };
    pan_ = {clamp(pan_.x(), drawn_width, width()), clamp(pan_.y(), drawn_height, height())};
}

void PatternView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const double scale = pixels_per_mm();
    if (pattern_ == nullptr || scale <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // One widget pixel a page millimetre; the layout and every page's window scaled into the
    // widget, the pages reaching past the layout.
    PagePainter page(painter, 1);
    const Box box = extent();
    const QPointF corner = widget_point({box.left, box.top});
    const View view{box.left, box.top, corner.x(), corner.y(), scale};
    paint_pattern(page, *pattern_, view, scale > 0.25);
    if (!tiling_ || tiling_->tiles.size() < 2) {
        return;
    }
    const Tiling& t = *tiling_;
    for (int row = 1; row <= t.rows; ++row) {
        for (int column = 1; column <= t.columns; ++column) {
            const Tile window = window_at(t, row, column);
            const bool printed = is_printed(t, row, column);
            const QPointF top_left = page.at(view({window.left_mm, window.top_mm}));
            painter.setPen(QPen(printed ? QColor(90, 90, 90) : qt_colour(kGuideColour), 1,
                                printed ? Qt::SolidLine : Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                QRectF(top_left, QSizeF(t.window_width_mm * scale, t.window_height_mm * scale)));
            if (printed) {
                painter.setPen(QColor(90, 90, 90));
                painter.drawText(top_left + QPointF(3, 12),
                                 QStringLiteral("%1,%2").arg(row).arg(column));
            }
        }
    }
}

void PatternView::wheelEvent(QWheelEvent* event) {
    // A notch is 120 eighths of a degree; a touchpad sends less at a time.
    wheel_left_ += event->angleDelta().y();
    const int notches = wheel_left_ / 120;
    wheel_left_ -= notches * 120;
    if (notches != 0) {
        zoom_about(std::pow(kZoomStep, notches), event->position());
    }
    event->accept();
}

void PatternView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    drag_from_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void PatternView::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_from_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    pan_ += event->position() - *drag_from_;
    drag_from_ = event->position();
    keep_in_sight();
    update();
}

void PatternView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !drag_from_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    drag_from_.reset();
    setCursor(Qt::OpenHandCursor);
}

}  // namespace hxr4c

#include "gui/main_window/plot_widget.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/render/painter_surface.h"

namespace hxr4c {

namespace {

constexpr double kSurfaceAspect =
    static_cast<double>(kPlotSurfacePixels.width()) / kPlotSurfacePixels.height();

}  // namespace

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("plot");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // A click on the drawing takes the focus, so a field being typed in is left first.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("profile plot"));
}

void PlotWidget::set_picture(std::function<void(PlotSurface&)> draw) {
    draw_ = std::move(draw);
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
    if (draw_) {
        const QRectF area = drawing_area_ ? QRectF(drawing_area_->geometry()) : QRectF(rect());
        painter.setClipRect(area);
        PainterSurface surface(painter, fitted_rect(area, kSurfaceAspect));
        draw_(surface);
    }
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

}  // namespace hxr4c

#pragma once
// The drawing surface `plot`: replays the picture the calculator shows, scaled from its logical
// rectangle to its drawing area. A click on it asks for a redraw.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>

#include "profile/plot_surface.h"

namespace hxr4c {

// The drawing surface of the calculator's first toolkit, 5055 x 5010 twips: its size in pixels at
// 96 dpi, and the proportions the picture keeps at any size of the window.
inline constexpr QSize kPlotSurfacePixels{337, 334};

class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);

    // What draws the picture onto a surface, on every paint.
    void set_picture(std::function<void(PlotSurface&)> draw);

    // The child whose room the picture fills; without one, the whole widget.
    void set_drawing_area(QWidget* area);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(PlotSurface&)> draw_;
    QPointer<QWidget> drawing_area_;
};

}  // namespace hxr4c

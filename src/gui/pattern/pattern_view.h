#pragma once
// The canopy pattern window's preview: the layout scaled to the widget, the pages of the paper
// drawn over it, those printed solid and numbered by row and column, those left out dotted. It
// zooms (the wheel, with or without Ctrl, about the pointer; zoom_in and zoom_out about the middle)
// down to the whole layout, fit(), and pans by dragging, so that its labels can be read on screen.

#include <QPointF>
#include <QWidget>
#include <optional>

#include "pattern/pattern.h"
#include "pattern/tiling.h"

namespace hxr4c {

class PatternView final : public QWidget {
    Q_OBJECT
public:
    // The largest zoom, times the whole layout.
    static constexpr double kMostZoom = 40;
    // One step of the keys and of a wheel's notch.
    static constexpr double kZoomStep = 1.25;

    explicit PatternView(QWidget* parent);

    // `pattern` stays alive while shown. A new pattern keeps the zoom and the place.
    void show_pattern(const Pattern* pattern, std::optional<Tiling> tiling);

    void zoom_in();
    void zoom_out();
    // The whole layout in the widget.
    void fit();

    // How much larger than the whole layout the drawing is shown: 1 when it fits.
    double zoom() const { return zoom_; }
    // Widget pixels a layout millimetre.
    double pixels_per_mm() const;
    // Where the layout's point `mm` (y up) is shown in the widget.
    QPointF widget_point(Point2 mm) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The layout's box, with the pages that reach past it.
    Box extent() const;
    // The scale at which the whole extent fits.
    double fit_scale() const;
    // Zooms by `factor` keeping the point under `at` where it is.
    void zoom_about(double factor, QPointF at);
    // Keeps some of the drawing in sight.
    void keep_in_sight();

    const Pattern* pattern_ = nullptr;
    std::optional<Tiling> tiling_;
    double zoom_ = 1;
    // The widget point of the extent's top left corner, from where fit() would put it.
    QPointF pan_;
    std::optional<QPointF> drag_from_;
    // Eighths of a degree the wheel turned and no step has taken yet (a touchpad's small turns).
    int wheel_left_ = 0;
};

}  // namespace hxr4c

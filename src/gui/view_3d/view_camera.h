#pragma once
// Where the 3D view looks from: the world's own viewpoint at first (0, 0.4, 3.5 m, looking along
// -z with a 45° field), then turned about the kite, moved and zoomed by the mouse.

#include <QMatrix4x4>
#include <QSize>
#include <QVector3D>

namespace hxr4c {

class ViewCamera {
public:
    // The world's viewpoint: the kite seen from the front.
    static ViewCamera front();

    QMatrix4x4 view() const;
    // The field of view spans the smaller side of the picture, as in the world.
    QMatrix4x4 projection(QSize pixels) const;
    QVector3D eye() const;

    // A drag of (dx, dy) pixels turns the kite about its middle.
    void turn(double dx_px, double dy_px);
    // A drag of (dx, dy) pixels moves the kite with the pointer, in a picture `height_px` tall.
    void move(double dx_px, double dy_px, int height_px);
    // Wheel steps: positive brings the kite closer.
    void zoom(double steps);

    double yaw_deg() const { return yaw_deg_; }
    double pitch_deg() const { return pitch_deg_; }
    double distance_m() const { return distance_m_; }

private:
    QVector3D target_;
    double yaw_deg_ = 0;
    double pitch_deg_ = 0;
    double distance_m_ = 1;
};

}  // namespace hxr4c

#include "gui/view_3d/view_camera.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace hxr4c {

namespace {

constexpr float kFieldOfViewDeg = 45;
constexpr double kDegreesPerPixel = 0.5;
constexpr double kZoomPerStep = 0.9;
// The middle of the kite, about which it turns: as deep as the canopy reaches back.
constexpr QVector3D kViewpoint{0, 0.4F, 3.5F};
constexpr float kKiteDepth = 0.76F;

}  // namespace

ViewCamera ViewCamera::front() {
    ViewCamera camera;
    camera.target_ = {kViewpoint.x(), kViewpoint.y(), -kKiteDepth};
    camera.distance_m_ = kViewpoint.z() + kKiteDepth;
    return camera;
}

QMatrix4x4 ViewCamera::view() const {
    QMatrix4x4 m;
    m.translate(0, 0, static_cast<float>(-distance_m_));
    m.rotate(static_cast<float>(pitch_deg_), 1, 0, 0);
    m.rotate(static_cast<float>(yaw_deg_), 0, 1, 0);
    m.translate(-target_);
    return m;
}

QMatrix4x4 ViewCamera::projection(QSize pixels) const {
    const float aspect = static_cast<float>(std::max(1, pixels.width())) /
                         static_cast<float>(std::max(1, pixels.height()));
    float vertical = kFieldOfViewDeg;
    if (aspect < 1) {
        vertical = static_cast<float>(qRadiansToDegrees(
            2 * std::atan(std::tan(qDegreesToRadians(kFieldOfViewDeg / 2)) / aspect)));
    }
    QMatrix4x4 m;
    m.perspective(vertical, aspect, 0.02F, 100.0F);
    return m;
}

QVector3D ViewCamera::eye() const { return view().inverted().map(QVector3D(0, 0, 0)); }

void ViewCamera::turn(double dx_px, double dy_px) {
    yaw_deg_ = std::fmod(yaw_deg_ + dx_px * kDegreesPerPixel, 360.0);
    pitch_deg_ = std::clamp(pitch_deg_ + dy_px * kDegreesPerPixel, -89.0, 89.0);
}

void ViewCamera::move(double dx_px, double dy_px, int height_px) {
    // A pixel covers this many metres at the depth of the kite's middle.
    const double metres = 2 * distance_m_ * std::tan(qDegreesToRadians(kFieldOfViewDeg / 2.0)) /
                          std::max(1, height_px);
    const QMatrix4x4 turn_back = view().inverted();
    const QVector3D right = turn_back.mapVector({1, 0, 0}).normalized();
    const QVector3D up = turn_back.mapVector({0, 1, 0}).normalized();
    target_ -= right * static_cast<float>(dx_px * metres);
    target_ += up * static_cast<float>(dy_px * metres);
}

void ViewCamera::zoom(double steps) {
    distance_m_ = std::clamp(distance_m_ * std::pow(kZoomPerStep, steps), 0.3, 40.0);
}

}  // namespace hxr4c

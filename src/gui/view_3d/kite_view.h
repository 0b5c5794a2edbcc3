#pragma once
// The 3D view of the kite inside the program: the mesh drawn by OpenGL, turned with the left
// mouse button, moved with the right or middle one, zoomed with the wheel.

#include <QOpenGLWidget>
#include <QPoint>
#include <memory>

#include "gui/view_3d/kite_renderer.h"
#include "gui/view_3d/view_camera.h"

namespace hxr4c {

class KiteView : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit KiteView(QWidget* parent = nullptr);
    ~KiteView() override;

    // Surface i in tints[i] where given (kite_renderer.h).
    void set_mesh(const KiteMesh& mesh, std::vector<std::array<float, 3>> tints = {});
    void show_front();
    const ViewCamera& camera() const { return camera_; }

signals:
    // The context could not draw (no OpenGL, or its shaders failed).
    void unavailable();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::unique_ptr<KiteRenderer> renderer_;
    KiteMesh mesh_;
    std::vector<std::array<float, 3>> tints_;
    bool mesh_changed_ = false;
    ViewCamera camera_ = ViewCamera::front();
    QPoint last_;
};

}  // namespace hxr4c

#include "gui/view_3d/kite_view.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

namespace hxr4c {

KiteView::KiteView(QWidget* parent) : QOpenGLWidget(parent) {
    setObjectName("kite_view");
    setAccessibleName(tr("3D view of the kite"));
    setMinimumSize(320, 240);
    setFocusPolicy(Qt::ClickFocus);
}

KiteView::~KiteView() {
    // The renderer's buffers belong to this widget's context.
    if (renderer_ && context() != nullptr) {
        makeCurrent();
        renderer_.reset();
        doneCurrent();
    }
}

void KiteView::set_mesh(const KiteMesh& mesh, std::vector<std::array<float, 3>> tints) {
    mesh_ = mesh;
    tints_ = std::move(tints);
    mesh_changed_ = true;
    update();
}

void KiteView::show_front() {
    camera_ = ViewCamera::front();
    update();
}

void KiteView::initializeGL() {
    renderer_ = std::make_unique<KiteRenderer>();
    if (context() == nullptr || !context()->isValid() || !renderer_->initialize()) {
        renderer_.reset();
        emit unavailable();
        return;
    }
    mesh_changed_ = true;
}

void KiteView::paintGL() {
    if (!renderer_) {
        return;
    }
    if (mesh_changed_) {
        renderer_->set_mesh(mesh_, tints_);
        mesh_changed_ = false;
    }
    renderer_->render(size() * devicePixelRatio(), camera_);
}

void KiteView::mousePressEvent(QMouseEvent* event) { last_ = event->position().toPoint(); }

void KiteView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QPoint step = at - last_;
    last_ = at;
    if (event->buttons() & Qt::LeftButton) {
        camera_.turn(step.x(), step.y());
    } else if (event->buttons() & (Qt::RightButton | Qt::MiddleButton)) {
        camera_.move(step.x(), step.y(), height());
    } else {
        return;
    }
    update();
}

void KiteView::wheelEvent(QWheelEvent* event) {
    // One notch of a common wheel is 120.
    camera_.zoom(event->angleDelta().y() / 120.0);
    update();
}

}  // namespace hxr4c

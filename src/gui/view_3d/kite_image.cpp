#include "gui/view_3d/kite_image.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "gui/view_3d/kite_renderer.h"

namespace hxr4c {

std::optional<QImage> render_kite_front(const KiteMesh& mesh, QSize pixels) {
    QOpenGLContext context;
    if (!context.create()) {
        return std::nullopt;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        return std::nullopt;
    }
    std::optional<QImage> image;
    {
        QOpenGLFramebufferObject frame(pixels, QOpenGLFramebufferObject::CombinedDepthStencil);
        KiteRenderer renderer;
        if (frame.isValid() && frame.bind() && renderer.initialize()) {
            renderer.set_mesh(mesh);
            renderer.render(pixels, ViewCamera::front());
            image = frame.toImage().convertToFormat(QImage::Format_RGB32);
        }
    }
    context.doneCurrent();
    return image;
}

}  // namespace hxr4c

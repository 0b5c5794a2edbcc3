#pragma once
// Draws the kite's mesh with OpenGL, lit as the world lights it: no headlight, one light from
// above and ahead, a weaker one from below and ahead, the cloth lit on both faces, the lines in
// their own colour, before the world's pale blue sky. It works in whatever context is current:
// the 3D view's, or an offscreen one for a picture.

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSize>
#include <QVector3D>
#include <array>
#include <optional>
#include <vector>

#include "gui/view_3d/view_camera.h"
#include "kite_mesh/kite_mesh.h"

namespace hxr4c {

class KiteRenderer : protected QOpenGLFunctions {
public:
    KiteRenderer() = default;
    KiteRenderer(const KiteRenderer&) = delete;
    KiteRenderer& operator=(const KiteRenderer&) = delete;
    ~KiteRenderer() = default;

    // In the current context; false when its shaders could not be built.
    bool initialize();
    // The mesh to draw from now on; an empty mesh draws the sky alone. Surface i takes tints[i]
    // where given, instead of its finish's colours.
    void set_mesh(const KiteMesh& mesh, const std::vector<std::array<float, 3>>& tints = {});
    void render(QSize pixels, const ViewCamera& camera);

private:
    struct Batch {
        int first = 0;
        int count = 0;
        Finish finish = Finish::grey;
        std::optional<std::array<float, 3>> tint;
    };

    QOpenGLShaderProgram surfaces_;
    QOpenGLShaderProgram lines_;
    QOpenGLBuffer surface_buffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer line_buffer_{QOpenGLBuffer::VertexBuffer};
    std::vector<Batch> batches_;
    int line_points_ = 0;
    bool ready_ = false;
};

}  // namespace hxr4c

#include "gui/view_3d/kite_renderer.h"

#include <array>

#include "kite_mesh/normals.h"

namespace hxr4c {

namespace {

// Light falls along each direction, as the world's two directional lights; the cloth shows its
// diffuse colour by the light it catches, its emissive colour always, and a little shine.
constexpr const char* kSurfaceVertex = R"(
attribute vec3 position;
attribute vec3 normal;
uniform mat4 view_projection;
varying vec3 world_position;
varying vec3 world_normal;
void main() {
    world_position = position;
    world_normal = normal;
    gl_Position = view_projection * vec4(position, 1.0);
}
)";

constexpr const char* kSurfaceFragment = R"(
uniform vec3 diffuse;
uniform vec3 emissive;
uniform vec3 specular;
uniform vec3 eye;
varying vec3 world_position;
varying vec3 world_normal;
vec3 light(vec3 direction, float intensity, vec3 n, vec3 v) {
    vec3 l = -normalize(direction);
    vec3 h = normalize(l + v);
    float shine = dot(n, l) > 0.0 ? pow(max(dot(n, h), 0.0), 25.6) : 0.0;
    return intensity * (diffuse * max(dot(n, l), 0.0) + specular * shine);
}
void main() {
    vec3 v = normalize(eye - world_position);
    vec3 n = normalize(world_normal);
    if (dot(n, v) < 0.0) {
        n = -n;
    }
    vec3 colour = emissive + light(vec3(0.0, -1.0, 1.0), 1.0, n, v)
                           + light(vec3(0.0, 1.0, 1.0), 0.7, n, v);
    gl_FragColor = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

constexpr const char* kLineVertex = R"(
attribute vec3 position;
uniform mat4 view_projection;
void main() {
    gl_Position = view_projection * vec4(position, 1.0);
}
)";

constexpr const char* kLineFragment = R"(
uniform vec3 colour;
void main() {
    gl_FragColor = vec4(colour, 1.0);
}
)";

// The world's sky as it shows near the horizon, where the kite is seen.
constexpr std::array<float, 3> kSky = {0.6F, 0.6F, 1.0F};

QVector3D vec(const MeshPoint& p) { return {p.x, p.y, p.z}; }
QVector3D vec(const std::array<float, 3>& c) { return {c[0], c[1], c[2]}; }

// Position and normal of each corner of each triangle, flat or smoothed over the surface.
void append_corners(const MeshSurface& surface, std::vector<float>& out) {
    const std::vector<MeshPoint> smooth =
        surface.smooth ? point_normals(surface) : std::vector<MeshPoint>{};
    for (const auto& t : surface.triangles) {
        const QVector3D flat =
            QVector3D::crossProduct(vec(surface.points[t[1]]) - vec(surface.points[t[0]]),
                                    vec(surface.points[t[2]]) - vec(surface.points[t[0]]))
                .normalized();
        for (const std::uint32_t i : t) {
            const QVector3D p = vec(surface.points[i]);
            const QVector3D n = surface.smooth ? vec(smooth[i]) : flat;
            out.insert(out.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
        }
    }
}

}  // namespace

bool KiteRenderer::initialize() {
    initializeOpenGLFunctions();
    ready_ = surfaces_.addShaderFromSourceCode(QOpenGLShader::Vertex, kSurfaceVertex) &&
             surfaces_.addShaderFromSourceCode(QOpenGLShader::Fragment, kSurfaceFragment) &&
             surfaces_.link() &&
             lines_.addShaderFromSourceCode(QOpenGLShader::Vertex, kLineVertex) &&
             lines_.addShaderFromSourceCode(QOpenGLShader::Fragment, kLineFragment) &&
             lines_.link() && surface_buffer_.create() && line_buffer_.create();
    return ready_;
}

void KiteRenderer::set_mesh(const KiteMesh& mesh, const std::vector<std::array<float, 3>>& tints) {
    if (!ready_) {
        return;
    }
    std::vector<float> corners;
    batches_.clear();
    for (const MeshSurface& surface : mesh.surfaces) {
        const int first = static_cast<int>(corners.size() / 6);
        append_corners(surface, corners);
        const size_t i = batches_.size();
        batches_.push_back({first, static_cast<int>(corners.size() / 6) - first, surface.finish,
                            i < tints.size() ? std::optional(tints[i]) : std::nullopt});
    }
    std::vector<float> ends;
    for (const MeshLines& lines : mesh.lines) {
        for (const MeshPoint& p : lines.points) {
            ends.insert(ends.end(), {p.x, p.y, p.z});
        }
    }
    line_points_ = static_cast<int>(ends.size() / 3);
    surface_buffer_.bind();
    surface_buffer_.allocate(corners.data(), static_cast<int>(corners.size() * sizeof(float)));
    line_buffer_.bind();
    line_buffer_.allocate(ends.data(), static_cast<int>(ends.size() * sizeof(float)));
    line_buffer_.release();
}

void KiteRenderer::render(QSize pixels, const ViewCamera& camera) {
    glViewport(0, 0, pixels.width(), pixels.height());
    glClearColor(kSky[0], kSky[1], kSky[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready_) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const QMatrix4x4 view_projection = camera.projection(pixels) * camera.view();

    surfaces_.bind();
    surfaces_.setUniformValue("view_projection", view_projection);
    surfaces_.setUniformValue("eye", camera.eye());
    surface_buffer_.bind();
    const int stride = 6 * sizeof(float);
    surfaces_.enableAttributeArray("position");
    surfaces_.enableAttributeArray("normal");
    surfaces_.setAttributeBuffer("position", GL_FLOAT, 0, 3, stride);
    surfaces_.setAttributeBuffer("normal", GL_FLOAT, 3 * sizeof(float), 3, stride);
    for (const Batch& batch : batches_) {
        FinishColours c = finish_colours(batch.finish);
        if (batch.tint) {
            // Lit as the cloth is, half its colour always shown and half by the light.
            const auto& t = *batch.tint;
            c = {{t[0] / 2, t[1] / 2, t[2] / 2},
                 {t[0] / 2, t[1] / 2, t[2] / 2},
                 {0.01F, 0.01F, 0.01F}};
        }
        surfaces_.setUniformValue("diffuse", vec(c.diffuse));
        surfaces_.setUniformValue("emissive", vec(c.emissive));
        surfaces_.setUniformValue("specular", vec(c.specular));
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    surfaces_.disableAttributeArray("position");
    surfaces_.disableAttributeArray("normal");
    surfaces_.release();

    lines_.bind();
    lines_.setUniformValue("view_projection", view_projection);
    lines_.setUniformValue("colour", vec(kLineColour));
    line_buffer_.bind();
    lines_.enableAttributeArray("position");
    lines_.setAttributeBuffer("position", GL_FLOAT, 0, 3, 3 * sizeof(float));
    glDrawArrays(GL_LINES, 0, line_points_);
    lines_.disableAttributeArray("position");
    line_buffer_.release();
    lines_.release();
}

}  // namespace hxr4c

#pragma once
// A picture of the kite's mesh from the front, drawn by OpenGL into an offscreen frame buffer:
// `hxr4c-calculator --render-3d`.

#include <QImage>
#include <QSize>
#include <optional>

#include "kite_mesh/kite_mesh.h"

namespace hxr4c {

// Nothing when there is no OpenGL to draw with.
std::optional<QImage> render_kite_front(const KiteMesh& mesh, QSize pixels);

}  // namespace hxr4c

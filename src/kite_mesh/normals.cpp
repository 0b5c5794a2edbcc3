#include "kite_mesh/normals.h"

#include <array>
#include <cmath>

namespace hxr4c {

std::vector<MeshPoint> point_normals(const MeshSurface& surface) {
    std::vector<std::array<double, 3>> sums(surface.points.size(), {0, 0, 0});
    for (const auto& t : surface.triangles) {
        const MeshPoint& a = surface.points[t[0]];
        const MeshPoint& b = surface.points[t[1]];
        const MeshPoint& c = surface.points[t[2]];
        const std::array<double, 3> u = {b.x - a.x, b.y - a.y, b.z - a.z};
        const std::array<double, 3> v = {c.x - a.x, c.y - a.y, c.z - a.z};
        // The cross product is as long as twice the face's area.
        const std::array<double, 3> n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                         u[0] * v[1] - u[1] * v[0]};
        for (const std::uint32_t i : t) {
            for (size_t k = 0; k < 3; ++k) {
                sums[i][k] += n[k];
            }
        }
    }
    std::vector<MeshPoint> normals;
    normals.reserve(sums.size());
    for (const auto& s : sums) {
        const double length = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
        if (length > 0) {
            normals.push_back({static_cast<float>(s[0] / length), static_cast<float>(s[1] / length),
                               static_cast<float>(s[2] / length)});
        } else {
            normals.push_back({0, 1, 0});
        }
    }
    return normals;
}

}  // namespace hxr4c

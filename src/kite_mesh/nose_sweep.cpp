#include "kite_mesh/nose_sweep.h"
#include "wing_model/trig.h"

#include <cmath>
#include <cstddef>

namespace hxr4c {

namespace {

struct Vec {
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double k, const Vec& a) { return {k * a.x, k * a.y, k * a.z}; }
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec unit(const Vec& a) {
    const double n = std::sqrt(dot(a, a));
    return n > 0 ? (1 / n) * a : a;
}

// The frame across the spine at every spine point: y along the spine, z normal to the plane of
// the spine's bend, x completing them. An open spine's ends take the bend of their neighbour.
struct Frame {
    Vec x, y, z;
};

std::vector<Frame> spine_frames(const std::vector<Vec>& spine) {
    const size_t n = spine.size();
    std::vector<Frame> frames(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec& before = spine[i == 0 ? 0 : i - 1];
        const Vec& after = spine[i + 1 == n ? n - 1 : i + 1];
        frames[i].y = unit(after - before);
        if (i > 0 && i + 1 < n) {
            frames[i].z = unit(cross(spine[i + 1] - spine[i], spine[i - 1] - spine[i]));
        }
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        // A straight stretch keeps the bend before it; the bend never turns over.
        if (dot(frames[i].z, frames[i].z) == 0) {
            frames[i].z = frames[i - 1].z;
        } else if (i > 1 && dot(frames[i].z, frames[i - 1].z) < 0) {
            frames[i].z = -1 * frames[i].z;
        }
    }
    if (n > 2) {
        frames[0].z = frames[1].z;
        frames[n - 1].z = frames[n - 2].z;
    }
    for (Frame& f : frames) {
        f.x = unit(cross(f.y, f.z));
    }
    return frames;
}

}  // namespace

MeshSurface sweep_nose(const NoseExtrusion& nose) {
    MeshSurface tube;
    tube.name = "nose";
    tube.finish = Finish::yellow;
    tube.smooth = true;
    std::vector<Vec> spine;
    for (const WorldPoint& p : nose.spine) {
        spine.push_back({p.x, p.y, p.z});
    }
    const std::vector<Frame> frames = spine_frames(spine);
    // The cross-section is turned about the spine before it is placed.
    const double c = trig::cos(nose.turn_rad);
    const double s = trig::sin(nose.turn_rad);
    for (size_t i = 0; i < spine.size(); ++i) {
        for (const CrossSectionPoint& q : nose.cross_section) {
            const double across = q.x * c + q.z * s;
            const double normal = -q.x * s + q.z * c;
            const Vec p = spine[i] + across * frames[i].x + normal * frames[i].z;
            tube.points.push_back(
                {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
        }
    }
    const auto m = static_cast<std::uint32_t>(nose.cross_section.size());
    for (std::uint32_t i = 0; i + 1 < spine.size(); ++i) {
        for (std::uint32_t k = 0; k + 1 < m; ++k) {
            const std::uint32_t a = i * m + k;
            const std::uint32_t b = (i + 1) * m + k;
            tube.triangles.push_back({a, a + 1, b + 1});
            tube.triangles.push_back({a, b + 1, b});
        }
    }
    return tube;
}

}  // namespace hxr4c

#pragma once
// What each kind of edge of a canopy piece takes of the fabric beyond its sewn line, in mm. The
// builder chooses them once; they never follow the master size, since a seam is as wide on a
// small kite as on a large one.

namespace hxr4c {

// The kinds of edge a canopy piece has: sewn to another piece, hemmed (the trailing edges), the
// leading edge round the nose and the wing's outer edge at the tip.
enum class EdgeKind { seam, hem, leading_edge, tip };

struct CanopyAllowances {
    double seam_mm = 10;
    double hem_mm = 15;
    double leading_edge_mm = 15;
    double tip_mm = 15;

    double of(EdgeKind kind) const {
        switch (kind) {
            case EdgeKind::seam: return seam_mm;
            case EdgeKind::hem: return hem_mm;
            case EdgeKind::leading_edge: return leading_edge_mm;
            case EdgeKind::tip: break;
        }
        return tip_mm;
    }
    friend bool operator==(const CanopyAllowances&, const CanopyAllowances&) = default;
};

}  // namespace hxr4c

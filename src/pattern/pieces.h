#pragma once
// The canopy's pieces in their own frames, before they are laid out: the centre panel with its
// nose and darts, and the side wing (cut twice, mirrored). Each piece stands with its nose at the
// top and its trailing edge along y = 0; lengths in mm.

#include <vector>

#include "pattern/canopy_rows.h"
#include "pattern/pattern.h"

namespace hxr4c {

// The planform dimensions the pieces take, cm: the panel's width B, the wing's edge F and back
// edge G, the darts' opening K, spacing L, length M and tapered point N, and T, how far in from
// the panel's side edges the first A bridle is tied at the nose.
struct CanopyPlanform {
    double B = 0, F = 0, G = 0, K = 0, L = 0, M = 0, N = 0, T = 0;
};

struct CanopyRows {
    std::vector<BridlePoint> A, B, C;
};

// Row C leaves the nose at 22.5° to row A, between row A along the panel's edge and row B along
// the wing's edge at 45°.
inline constexpr double kRowCAngleRad = 0.392699081698724;
inline constexpr double kRowBAngleRad = 0.785398163397448;

// The panel: as wide as B and as long as row A, from the nose to its last bridle point. The first
// A bridle's tabs stand on the nose edge T in from each side, where the 3D model ties it and for
// which its length is computed; the other A tabs run down both side edges. The darts are sewn into
// the trailing edge. A PatternFailure when the darts do not fit or T is not inside the panel.
Piece centre_panel_piece(const CanopyPlanform& planform, const CanopyRows& rows);

// The right side wing: its root sewn to the panel's edge along row A, its leading edge F long at
// 45° carrying row B, its back edge G across the end of row A, and its outer edge from there to
// the tip. Row C runs inside between the two. A PatternFailure when a bridle point falls outside.
Piece side_wing_piece(const CanopyPlanform& planform, const CanopyRows& rows);

}  // namespace hxr4c

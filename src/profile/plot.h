#pragma once
// The recompute and redraw that plot_Click runs: solve the three rows and draw them, with the
// legend, AoA and Thickness.

#include "profile/plot_surface.h"
#include "profile/profile_results.h"
#include "wing_model/kite.h"

namespace hxr4c {

// The whole recompute and redraw. A failure anywhere ends the run silently: what was stored,
// coloured, written or drawn before it stays, nothing after it happens.
void solve_and_draw(Kite& kite, ProfileResults& results, PlotSurface& surface);

}  // namespace hxr4c

#pragma once
// plot_Click: solve the three rows and draw them, with the legend, AoA and Thickness.

#include "profile/plot_surface.h"
#include "profile/profile_results.h"
#include "wing_model/kite.h"

namespace hxr4c {

// Running bounds over every drawn coordinate, x and y together, in single precision.
struct PlotBounds {
    float minimum = 10000000.0f;
    float maximum = -10000000.0f;
    void fold(float x, float y);
};

// The bounds of the rows whose show box is checked, and of the brake anchor with the lines.
PlotBounds drawing_bounds(const Form& form, const WingModel& model, const ProfileResults& r);

// The whole recompute and redraw. A failure anywhere ends the run silently: what was stored,
// coloured, written or drawn before it stays, nothing after it happens.
void plot_Click(Kite& kite, ProfileResults& results, PlotSurface& surface);

}  // namespace hxr4c

#pragma once
// The recompute and redraw that plot_Click runs: the solver's phases from the form's values, what
// they find shown in the form, then the drawing, AoA and Thickness.

#include <string>

#include "profile/plot_surface.h"
#include "profile/profile_results.h"
#include "profile/row_geometry.h"
#include "wing_model/kite.h"

namespace hxr4c {

// Reads the form, runs the solver's phases in order and applies what each finds as soon as it is
// found: the standard lengths, the brake anchor with the handle's visibility (and, without a
// brake line on row A, row B's brake boxes cleared), each row's points with the colour of its
// bridle fields, the junctions and upper lengths (written back into the bridle fields in cascade
// bridling), the drawing, AoA and Thickness. A failure anywhere ends the run silently: what was
// stored, coloured, written or drawn before it stays, nothing after it happens. Returns false
// when a failure ended the run.
bool solve_and_draw(Kite& kite, ProfileResults& results, PlotSurface& surface);

// The same run; when a failure ends it, `stop` says in a builder's words which length could not
// be reached ("B3 cannot reach its point on the canopy").
bool solve_and_draw(Kite& kite, ProfileResults& results, PlotSurface& surface, std::string& stop);

// Why the redraw of `kite` as it stands stops, worked out again on a copy of it; empty when the
// redraw runs to its end.
std::string redraw_stop_reason(const Kite& kite);

// The planform dimensions and spacings that set the canopy steps, read from the form; a field that
// is not a number is a RunFailure.
CanopyDimensions canopy_dimensions(const Kite& kite);

}  // namespace hxr4c

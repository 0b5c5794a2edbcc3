#pragma once
// The drawing half of the redraw: the rows whose show box is checked as coloured polylines, with
// their bridle lines when show_lines is checked, scaled to the bounds of what is drawn; each row's
// caption shown in its colour, or hidden with its row.

#include <span>
#include <vector>

#include "profile/display_list.h"
#include "profile/geometry.h"
#include "profile/plot_surface.h"
#include "profile/profile_results.h"
#include "wing_model/form.h"
#include "wing_model/wing_model.h"

namespace hxr4c {

void draw_profiles(const WingModel& model, Form& form, const ProfileResults& results,
                   PlotSurface& surface);

// The profile a fit of a row's lengths aimed at, in the profile plane.
struct TargetLine {
    Row row;
    std::vector<PlanePoint> points;
};

// Plays `picture` onto `surface` with each target of a row whose show box is checked drawn first,
// as a wide pale band of its row's colour: the new profile lies on it where the fit hit it.
void replay_with_targets(const DisplayList& picture, const Form& form,
                         std::span<const TargetLine> targets, PlotSurface& surface);

}  // namespace hxr4c

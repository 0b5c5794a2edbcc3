#pragma once
// The drawing half of the redraw: the rows whose show box is checked as coloured polylines, with
// their bridle lines when show_lines is checked, scaled to the bounds of what is drawn; each row's
// caption shown in its colour, or hidden with its row.

#include "profile/plot_surface.h"
#include "profile/profile_results.h"
#include "wing_model/form.h"
#include "wing_model/wing_model.h"

namespace hxr4c {

void draw_profiles(const WingModel& model, Form& form, const ProfileResults& results,
                   PlotSurface& surface);

}  // namespace hxr4c

#pragma once
// The drawing area `plot`, top right of the main window: the profiles, and on it the show-lines
// box, the legend of the three rows, and the angle of attack and thickness of row A.

#include "gui/main_window/plot_widget.h"
#include "gui/main_window/region_parts.h"

namespace hxr4c {

PlotWidget* make_plot_area(RegionContext& context, QWidget* parent);

}  // namespace hxr4c

#pragma once
// Sizing the kite by its canopy's surface: the master size A that gives a wanted area.

#include <optional>

#include "wing_model/wing_model.h"

namespace hxr4c {

// The surface (m²) the window shows for master size `a` (cm): D is scaled from A and shown with
// two decimals, and the surface is A × D / 10000, shown with two decimals too.
double shown_surface(double a, const WingModel& model, char mark);

// The master size with two decimals whose shown surface is `surface_m2` to the hundredth, the
// one nearest the exact size when several are; when no size with two decimals gives it, the
// size whose surface comes nearest. Nothing for a surface that is not positive and finite, or
// whose size would not be a length the window can show.
std::optional<double> master_size_for_surface(double surface_m2, const WingModel& model, char mark);

}  // namespace hxr4c

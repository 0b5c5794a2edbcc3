#pragma once

#include "wing_model/kite.h"

namespace hxr4c {

// Commit of the master size A: every planform dimension, primary length, live bridle length and
// spacing follows in proportion from its reference, then the surface and the profiles. An empty,
// zero or unreadable A falls back to the reference size without rescaling.
void rescale_from_A(Kite& kite);

}  // namespace hxr4c

#pragma once
// The whole 3D model of the kite, built from what the last redraw left and written as a VRML 2.0
// world. It reads the kite and changes nothing in it.

#include <string>

#include "vrml_export/model_inputs.h"
#include "vrml_export/world_shapes.h"

namespace hxr4c {

// Every shape of the world. A kite whose model cannot be built is a ModelFailure that says why.
KiteWorld build_kite_world(const ModelInputs& in);

// The world file's bytes for the kite as the last redraw left it; a ModelFailure when there is no
// model for it.
std::string vrml_world(const Kite& kite, const ProfileResults& results);

}  // namespace hxr4c

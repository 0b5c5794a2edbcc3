#pragma once
// The text of the VRML 2.0 world: the header and fixed scene (navigation, two lights, the sky,
// the viewpoint), the twenty shape blocks in their fixed order, and the two closing lines. Every
// line ends with CR LF; the nose's three lists hold a bare CR after each entry.

#include <string>

#include "vrml_export/world_shapes.h"

namespace hxr4c {

std::string write_world(const KiteWorld& world);

}  // namespace hxr4c

#pragma once
// The pattern as a DXF drawing for plotters, knife and laser cutters: millimetres, each piece's cut
// line one closed polyline on layer CUT, its sewn line on SEW, the tabs, notches, darts and grain
// on MARK, the names and labels on TEXT. Written with dxflib.

#include <string>

#include "pattern/pattern.h"

namespace hxr4c {

std::string pattern_dxf(const Pattern& pattern);

}  // namespace hxr4c

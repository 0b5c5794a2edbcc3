#pragma once
// The pattern as an SVG drawing at 1:1 (user units are millimetres), the same four layers as the
// DXF as groups: CUT, SEW, MARK and TEXT.

#include <string>

#include "pattern/pattern.h"

namespace hxr4c {

std::string pattern_svg(const Pattern& pattern);

}  // namespace hxr4c

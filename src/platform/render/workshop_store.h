#pragma once
// The builder's line ends, tension and tolerance, kept between runs in QSettings (organisation
// "hxr4c", application "workshop"), in the text of a line-ends file. The window and hxr4c share
// them.

#include "workshop/line_ends.h"

namespace hxr4c {

WorkshopSettings read_workshop_settings();
void keep_workshop_settings(const WorkshopSettings& settings);

}  // namespace hxr4c

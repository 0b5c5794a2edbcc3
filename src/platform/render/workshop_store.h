#pragma once
// The builder's line ends, tension and tolerance, kept between runs in QSettings (organisation
// "hxr4c", application "workshop"), in the text of a line-ends file. The window and hxr4c share
// them.

#include "workshop/line_ends.h"
#include "workshop/materials.h"

namespace hxr4c {

WorkshopSettings read_workshop_settings();
void keep_workshop_settings(const WorkshopSettings& settings);

// The materials and wind, kept beside the line ends under a key of their own; the defaults where
// none are kept or what is kept cannot be used.
Materials read_materials();
void keep_materials(const Materials& materials);

}  // namespace hxr4c

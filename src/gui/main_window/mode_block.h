#pragma once
// The block below the bridle table: the bridling mode, the primary lengths of cascade bridling,
// the handle, and the bridle spacings.

#include <QWidget>

#include "gui/main_window/region_parts.h"

namespace hxr4c {

QWidget* make_mode_block(RegionContext& context, QWidget* parent);

}  // namespace hxr4c

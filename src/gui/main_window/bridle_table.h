#pragma once
// The bridle table, top left of the main window: rows A, B and C side by side, one line per
// bridle with its brake box, its name and its length, and the show box of each row below.

#include <QWidget>

#include "gui/main_window/region_parts.h"

namespace hxr4c {

QWidget* make_bridle_table(RegionContext& context, QWidget* parent);

}  // namespace hxr4c

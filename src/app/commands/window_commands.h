#pragma once
// The menu commands that reach past the kite to the desktop: the window's picture for the
// clipboard (Edit > Copy) and the help page (? > Help).

#include "app/calculator.h"

namespace hxr4c {

void Copy_Click(const Calculator& calculator, Platform& platform);
void menu_help(const Calculator& calculator, Platform& platform);

}  // namespace hxr4c

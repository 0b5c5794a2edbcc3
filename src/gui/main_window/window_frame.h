#pragma once
// The title bar and borders a window manager adds around a window once it is shown: what a
// window's size must leave of the screen for the whole window to be seen.

#include <QSize>

namespace hxr4c {

inline constexpr QSize kWindowFrame(16, 40);

}  // namespace hxr4c

#pragma once
// A window opens at the size it asks for where the screen has room for it with the frame a window
// manager adds, and no larger than that room where it has not (a 1024 × 600 netbook), so that no
// edge of it, nor a button along its bottom, lies off the screen.

#include <QSize>

class QWidget;

namespace hxr4c {

// The title bar and borders a window manager adds once a window is shown.
inline constexpr QSize kWindowFrame(16, 40);

// Whether `size` with a frame fits the available room of the screen `window` is on.
bool fits_screen(const QWidget* window, QSize size);

// Resizes `window` to `wanted`, cut down to the screen's available room less a frame.
void fit_to_screen(QWidget* window, QSize wanted);

}  // namespace hxr4c

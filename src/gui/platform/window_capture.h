#pragma once
// A picture of a whole top-level window as it is displayed, for the clipboard.

#include <QImage>
#include <QWidget>

namespace hxr4c {

// The window with its frame and title bar where the platform lets us read them from the screen
// (X11), with the window's own contents rendered over the client part, so that a menu just
// closed or another window lying over it does not spoil the picture. Elsewhere (offscreen,
// Wayland), or when the frame is not wholly on a screen, the client area alone. Sizes are in
// device pixels: the window's size times its device pixel ratio.
QImage window_picture(QWidget& window);

}  // namespace hxr4c

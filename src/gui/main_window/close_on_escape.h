#pragma once
// The windows beside the calculator (Explore, measured lines, the 3D view) close with Escape, as
// a dialog does.

class QWidget;

namespace hxr4c {

// Escape pressed anywhere in `window` closes it.
void close_on_escape(QWidget* window);

}  // namespace hxr4c

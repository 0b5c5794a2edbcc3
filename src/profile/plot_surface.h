#pragma once
// The drawing surface the profiles are drawn on: clear it, set its logical coordinates by the
// upper-left and lower-right corners, set the line width in pixels, draw a line in a colour.

#include "wing_model/form.h"

namespace hxr4c {

class PlotSurface {
public:
    virtual ~PlotSurface() = default;
    virtual void clear() = 0;
    virtual void set_scale(double left, double top, double right, double bottom) = 0;
    virtual void set_line_width(int pixels) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb color) = 0;
};

}  // namespace hxr4c

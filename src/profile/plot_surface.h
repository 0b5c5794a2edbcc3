#pragma once
// The drawing surface the profiles are drawn on: clear it, set its logical coordinates by the
// upper-left and lower-right corners, set the line width in pixels, draw a line in a colour.

#include <variant>
#include <vector>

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

struct ScaleOp {
    double left, top, right, bottom;
    friend bool operator==(const ScaleOp&, const ScaleOp&) = default;
};
struct LineWidthOp {
    int pixels;
    friend bool operator==(const LineWidthOp&, const LineWidthOp&) = default;
};
struct LineOp {
    double x1, y1, x2, y2;
    Rgb color;
    friend bool operator==(const LineOp&, const LineOp&) = default;
};
using DrawOp = std::variant<ScaleOp, LineWidthOp, LineOp>;

// The picture as the operations since the last clear. The window keeps one and replays it on
// every paint; tests read it.
class DisplayList final : public PlotSurface {
public:
    void clear() override { ops_.clear(); }
    void set_scale(double left, double top, double right, double bottom) override {
        ops_.push_back(ScaleOp{left, top, right, bottom});
    }
    void set_line_width(int pixels) override { ops_.push_back(LineWidthOp{pixels}); }
    void line(double x1, double y1, double x2, double y2, Rgb color) override {
        ops_.push_back(LineOp{x1, y1, x2, y2, color});
    }

    const std::vector<DrawOp>& ops() const { return ops_; }
    void replay(PlotSurface& target) const;

private:
    std::vector<DrawOp> ops_;
};

// A surface that draws nothing, for measuring the run itself.
class NullSurface final : public PlotSurface {
public:
    void clear() override {}
    void set_scale(double, double, double, double) override {}
    void set_line_width(int) override {}
    void line(double, double, double, double, Rgb) override {}
};

}  // namespace hxr4c

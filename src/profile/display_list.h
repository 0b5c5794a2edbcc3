#pragma once
// The picture as the drawing operations since the last clear. The window keeps one and replays it
// on every paint; tests read it.

#include <variant>
#include <vector>

#include "profile/plot_surface.h"

namespace hxr4c {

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

    // The same drawing operations in the same order.
    friend bool operator==(const DisplayList& a, const DisplayList& b) { return a.ops_ == b.ops_; }

private:
    std::vector<DrawOp> ops_;
};

}  // namespace hxr4c

#include "profile/draw_profiles.h"

#include <cmath>
#include <cstdint>

#include "profile/row_geometry.h"
#include "wing_model/checked_index.h"

namespace hxr4c {

namespace {

struct RowStyle {
    Rgb profile;
    Rgb lines;
    Rgb caption;
};

constexpr RowStyle kStyles[] = {
    {{210, 210, 0}, {15, 135, 15}, {210, 210, 0}},
    {{255, 6, 45}, {128, 6, 45}, {255, 6, 45}},
    {{6, 6, 255}, {6, 6, 128}, {0, 0, 255}},
};

bool checked(const Form& form, CheckName name) { return form.check({name}).value == 1; }

// A target's band: its row's profile colour taken most of the way to white, wider than the
// profile so that both show where they lie together.
constexpr int kTargetWidth = 6;
constexpr double kTargetFade = 0.7;

Rgb faded(Rgb color) {
    const auto fade = [](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(c + (255 - c) * kTargetFade));
    };
    return {fade(color.r), fade(color.g), fade(color.b)};
}

// Passes a picture on, drawing the targets once its scale is set and before its first line.
class UnderTargets final : public PlotSurface {
public:
    UnderTargets(const Form& form, std::span<const TargetLine> targets, PlotSurface& out)
        : form_(form), targets_(targets), out_(out) {}

    void clear() override { out_.clear(); }
    void set_scale(double left, double top, double right, double bottom) override {
        out_.set_scale(left, top, right, bottom);
        if (!drawn_) {
            drawn_ = true;
            draw_targets();
        }
    }
    void set_line_width(int pixels) override { out_.set_line_width(pixels); }
    void line(double x1, double y1, double x2, double y2, Rgb color) override {
        out_.line(x1, y1, x2, y2, color);
    }

private:
    void draw_targets();

    const Form& form_;
    std::span<const TargetLine> targets_;
    PlotSurface& out_;
    bool drawn_ = false;
};

// Running bounds over every drawn coordinate, x and y together, in single precision.
struct PlotBounds {
    float minimum = 10000000.0f;
    float maximum = -10000000.0f;
    void fold(float x, float y);
};

void PlotBounds::fold(float x, float y) {
    if (!(x >= minimum)) {
        minimum = x;
    }
    if (!(y >= minimum)) {
        minimum = y;
    }
    if (x > maximum) {
        maximum = x;
    }
    if (y > maximum) {
        maximum = y;
    }
}

PlotBounds drawing_bounds(const Form& form, const WingModel& model, const ProfileResults& r) {
    PlotBounds bounds;
    for (const Row row : kRows) {
        if (!checked(form, show_check(row))) {
            continue;
        }
        const ConstRowView v = r.row(row);
        for (int k = 0; k <= last_point(model, row); ++k) {
            bounds.fold(at(v.profile_x, k), at(v.profile_y, k));
        }
    }
    if (checked(form, CheckName::show_lines)) {
        bounds.fold(static_cast<float>(r.brake_anchor_x), static_cast<float>(r.brake_anchor_y));
    }
    return bounds;
}

// The row's bridle lines: each from its anchor (the bridle point, or the brake anchor for a brake
// line) to its canopy point; in cascade bridling a pair shares one primary up to its junction.
void draw_bridle_lines(const WingModel& model, const Form& form, const ProfileResults& r, Row row,
                       PlotSurface& surface) {
    const ConstRowView v = r.row(row);
    const Rgb color = kStyles[static_cast<int>(row)].lines;
    const int first = first_bridle_point(row);
    const int last = last_point(model, row);
    const auto anchor = [&](int p) { return line_anchor(r, at(v.brake_flag, p)); };
    const auto canopy = [&](int p) { return profile_point(v, p); };
    const auto draw = [&](PlanePoint from, PlanePoint to) {
        surface.line(from.x, from.y, to.x, to.y, color);
    };

    if (form.standard_bridling()) {
        for (int p = first; p <= last; ++p) {
            draw(anchor(p), canopy(p));
        }
        return;
    }
    int p = first;
    for (int j = 0; j < v.junctions; ++j) {
        if (at(v.junction_paired, j) == 1) {
            const PlanePoint a = anchor(p);
            const PlanePoint junction{a.x + at(v.junction_x, j), a.y + at(v.junction_y, j)};
            draw(a, junction);
            draw(junction, canopy(p));
            ++p;
            const PlanePoint a2 = anchor(p);
            draw({a2.x + v.junction_x[static_cast<size_t>(j)],
                  a2.y + v.junction_y[static_cast<size_t>(j)]},
                 canopy(p));
            ++p;
        } else {
            draw(anchor(p), canopy(p));
            ++p;
        }
    }
}

}  // namespace

void UnderTargets::draw_targets() {
    for (const TargetLine& target : targets_) {
        if (!checked(form_, show_check(target.row))) {
            continue;
        }
        out_.set_line_width(kTargetWidth);
        const Rgb color = faded(kStyles[static_cast<int>(target.row)].profile);
        for (size_t k = 1; k < target.points.size(); ++k) {
            const PlanePoint a = target.points[k - 1];
            const PlanePoint b = target.points[k];
            out_.line(a.x, a.y, b.x, b.y, color);
        }
    }
}

void draw_profiles(const WingModel& model, Form& form, const ProfileResults& r,
                   PlotSurface& surface) {
    const PlotBounds bounds = drawing_bounds(form, model, r);
    const bool lines = checked(form, CheckName::show_lines);
    surface.clear();
    const double lo = bounds.minimum;
    const double hi = bounds.maximum;
    const double margin = (hi - lo) / 30;
    // With the lines shown the horizontal range moves by the anchor's height.
    const double shift = lines ? r.brake_anchor_y : 0;
    surface.set_scale(lo - shift - margin, hi + margin, hi - shift - margin, lo - margin);

    for (const Row row : kRows) {
        Label& caption = form.label({profile_label(row)});
        if (!checked(form, show_check(row))) {
            caption.visible = false;
            continue;
        }
        const ConstRowView v = r.row(row);
        const RowStyle& style = kStyles[static_cast<int>(row)];
        surface.set_line_width(2);
        for (int k = 1; k <= last_point(model, row); ++k) {
            surface.line(at(v.profile_x, k - 1), at(v.profile_y, k - 1), at(v.profile_x, k),
                         at(v.profile_y, k), style.profile);
        }
        if (lines) {
            surface.set_line_width(1);
            draw_bridle_lines(model, form, r, row, surface);
        }
        caption.visible = true;
        caption.color = style.caption;
    }
}

void replay_with_targets(const DisplayList& picture, const Form& form,
                         std::span<const TargetLine> targets, PlotSurface& surface) {
    UnderTargets under(form, targets, surface);
    picture.replay(under);
}

}  // namespace hxr4c

#include "pattern/roll_strips.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "pattern/canopy_pattern.h"
#include "pattern/outline_offset.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_phrases.h"
#include "pattern/piece_geometry.h"
#include "pattern/text_placement.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

constexpr double kFar = 1e7;
constexpr double kOnLineMm = 0.01;

// A band of the piece between two lines along the grain.
struct Slab {
    double left = -kFar;
    double right = kFar;
    bool holds(double x) const { return x >= left - kOnLineMm && x <= right + kOnLineMm; }
};

Point2 at(const Segment& s, double t) {
    return {s.from.x + (s.to.x - s.from.x) * t, s.from.y + (s.to.y - s.from.y) * t};
}

std::optional<Segment> clipped(const Segment& s, const Slab& slab) {
    const double dx = s.to.x - s.from.x;
    if (std::abs(dx) < 1e-12) {
        return slab.holds(s.from.x) ? std::optional(s) : std::nullopt;
    }
    double t0 = (slab.left - s.from.x) / dx;
    double t1 = (slab.right - s.from.x) / dx;
    if (t0 > t1) {
        std::swap(t0, t1);
    }
    t0 = std::max(0.0, t0);
    t1 = std::min(1.0, t1);
    if (t1 - t0 < 1e-9) {
        return std::nullopt;
    }
    return Segment{at(s, t0), at(s, t1)};
}

Outline largest(const std::vector<Outline>& parts) {
    const auto it = std::max_element(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return area_of(a) < area_of(b);
    });
    return it == parts.end() ? Outline{} : *it;
}

// The edge of `sew` that the segment from `a` to `b` lies on, or sew.size() for none.
size_t edge_under(const Outline& sew, Point2 a, Point2 b) {
    for (size_t i = 0; i < sew.size(); ++i) {
        const Point2 p = sew[i];
        const Point2 q = sew[(i + 1) % sew.size()];
        const double length = trig::hypot(q.x - p.x, q.y - p.y);
        if (length <= 0) {
            continue;
        }
        const auto off = [&](Point2 r) {
            return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / length;
        };
        if (off(a) < kOnLineMm && off(b) < kOnLineMm) {
            return i;
        }
    }
    return sew.size();
}

// Where a line along the grain at `x` enters and leaves the outline.
std::pair<double, double> span_at(const Outline& outline, double x) {
    double low = kFar;
    double high = -kFar;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point2 p = outline[i];
        const Point2 q = outline[(i + 1) % outline.size()];
        if ((p.x - x) * (q.x - x) > 0 || p.x == q.x) {
            continue;
        }
        const double y = p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return {low, high};
}

struct StripWords {
    std::string label;       // "centre panel, strip 1 of 2"
    std::string join_left;   // "join to strip 1", or empty for the first strip
    std::string join_right;  // empty for the last strip
};

void name_edges(const Piece& piece, Piece& strip, const Slab& slab, const StripWords& words,
                double join_mm) {
    strip.edge_kinds.clear();
    strip.edge_names.clear();
    for (size_t i = 0; i < strip.sew.size(); ++i) {
        const Point2 a = strip.sew[i];
        const Point2 b = strip.sew[(i + 1) % strip.sew.size()];
        const size_t under = edge_under(piece.sew, a, b);
        if (under < piece.sew.size()) {
            strip.edge_kinds.push_back(piece.edge_kinds.at(under));
            strip.edge_names.push_back(piece.edge_names.at(under));
            continue;
        }
        // A joining seam: named after the neighbour, notched at the same heights on both strips.
        const bool left = std::abs(a.x - slab.left) < kOnLineMm;
        strip.edge_kinds.push_back(EdgeKind::seam);
        strip.edge_names.push_back(left ? words.join_left : words.join_right);
        const double low = std::min(a.y, b.y);
        const double length = std::abs(b.y - a.y);
        const int count = std::max(2, static_cast<int>(std::lround(length / kJoinNotchSpacingMm)));
        for (int n = 1; n <= count; ++n) {
            strip.notches.push_back(
                {{a.x, low + length * n / (count + 1)}, {left ? -1.0 : 1.0, 0}, join_mm});
        }
    }
}

void keep_marks(const Piece& piece, Piece& strip, const Slab& slab) {
    strip.tabs.clear();
    std::copy_if(piece.tabs.begin(), piece.tabs.end(), std::back_inserter(strip.tabs),
                 [&](const TabMark& t) { return slab.holds(t.at.x); });
    strip.notches.clear();
    std::copy_if(piece.notches.begin(), piece.notches.end(), std::back_inserter(strip.notches),
                 [&](const Notch& n) { return slab.holds(n.at.x); });
    strip.guides.clear();
    for (const Segment& guide : piece.guides) {
        if (const auto part = clipped(guide, slab)) {
            strip.guides.push_back(*part);
        } else if (&guide == &piece.guides.front()) {
            strip.nose_line_name.clear();
        }
    }
    strip.darts.clear();
    for (const Dart& dart : piece.darts) {
        if (std::all_of(dart.sew_line.begin(), dart.sew_line.end(),
                        [&](Point2 p) { return slab.holds(p.x); })) {
            strip.darts.push_back(dart);
            continue;
        }
        // A dart the joining seam runs through: its part on this strip, drawn without its name.
        for (size_t i = 1; i < dart.sew_line.size(); ++i) {
            if (const auto part = clipped({dart.sew_line[i - 1], dart.sew_line[i]}, slab)) {
                strip.guides.push_back(*part);
            }
        }
    }
}

Piece strip_of(const Piece& piece, const Slab& sew_slab, const Slab& cut_slab,
               const StripWords& words, double join_mm) {
    Piece strip = piece;
    strip.sew = largest(clipped_to(piece.sew, {sew_slab.left, -kFar, sew_slab.right, kFar}));
    strip.cut = largest(clipped_to(piece.cut, {cut_slab.left, -kFar, cut_slab.right, kFar}));
    keep_marks(piece, strip, sew_slab);
    name_edges(piece, strip, sew_slab, words, join_mm);
    if (!strip.label.empty()) {
        strip.label.front() = words.label;
    }
    const Box box = box_of(strip.sew);
    const double middle = (box.left + box.right) / 2;
    // The piece's grain arrow where it stands on this strip, else along the strip's middle.
    if (!sew_slab.holds(piece.grain.from.x) || !sew_slab.holds(piece.grain.to.x)) {
        const auto [low, high] = span_at(strip.sew, middle);
        strip.grain = {{middle, low + (high - low) * 0.3}, {middle, low + (high - low) * 0.6}};
    }
    if (!lies_inside(strip.sew, piece.label_at, 0)) {
        strip.label_at = {box.left + (box.right - box.left) * 0.08,
                          box.bottom + (box.top - box.bottom) * 0.85};
    }
    place_texts(strip);
    return strip;
}

}  // namespace

std::vector<Piece> strips_for_roll(const Piece& piece, const RollSplit& split,
                                   const Translate& translate) {
    const Box cut = box_of(piece.cut);
    const double total = cut.right - cut.left;
    // A hair inside the roll, so that a strip's rounded outline never stands past its edge.
    const double room = split.roll_width_mm - 0.01;
    if (total <= room) {
        return {piece};
    }
    const double join = split.join_allowance_mm;
    if (room <= 2 * join || join < 0) {
        throw PatternFailure(pattern_phrase::kRollTooNarrow);
    }
    // Strips of equal cut width, the inner ones carrying an allowance on both joins.
    const int count = static_cast<int>(std::ceil((total - 2 * join) / (room - 2 * join)));
    const double width = (total + 2 * join * (count - 1)) / count;
    const auto say = [&](const char* english) {
        return translated(translate, "hxr4c::Pattern", english);
    };
    const std::string join_to = say(HXR4C_TRANSLATABLE("hxr4c::Pattern", "join to strip %1"));
    const std::string name = piece.label.empty() ? say(piece.name.c_str()) : piece.label.front();
    std::vector<Piece> strips;
    for (int i = 0; i < count; ++i) {
        Slab sew;
        if (i > 0) {
            sew.left = cut.left + i * width - (2 * i - 1) * join;
        }
        if (i + 1 < count) {
            sew.right = cut.left + (i + 1) * width - (2 * i + 1) * join;
        }
        const Slab cut_slab{i > 0 ? sew.left - join : -kFar,
                            i + 1 < count ? sew.right + join : kFar};
        const StripWords words{
            fill_phrase(say(HXR4C_TRANSLATABLE("hxr4c::Pattern", "%1, strip %2 of %3")),
                        {name, std::to_string(i + 1), std::to_string(count)}),
            i > 0 ? fill_phrase(join_to, {std::to_string(i)}) : std::string(),
            i + 1 < count ? fill_phrase(join_to, {std::to_string(i + 2)}) : std::string()};
        strips.push_back(strip_of(piece, sew, cut_slab, words, join));
    }
    return strips;
}

void split_for_roll(Pattern& pattern, const RollSplit& split, const Translate& translate) {
    std::vector<Piece> pieces;
    for (const Piece& piece : pattern.pieces) {
        for (Piece& strip : strips_for_roll(piece, split, translate)) {
            pieces.push_back(std::move(strip));
        }
    }
    pattern.pieces = std::move(pieces);
    lay_out(pattern);
}

}  // namespace hxr4c

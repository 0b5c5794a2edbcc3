#include "pattern/text_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "pattern/pattern_drawing.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

// DejaVu Sans's advances of the printable ASCII characters, from the space on, in ems.
constexpr std::array<double, 95> kAdvances = {
    0.318, 0.401, 0.460, 0.838, 0.636, 0.950, 0.780, 0.275, 0.390, 0.390, 0.500, 0.838,
    0.318, 0.361, 0.318, 0.337, 0.636, 0.636, 0.636, 0.636, 0.636, 0.636, 0.636, 0.636,
    0.636, 0.636, 0.337, 0.337, 0.838, 0.838, 0.838, 0.531, 1.000, 0.684, 0.686, 0.698,
    0.770, 0.632, 0.575, 0.775, 0.752, 0.295, 0.295, 0.656, 0.557, 0.863, 0.748, 0.787,
    0.603, 0.787, 0.695, 0.635, 0.611, 0.732, 0.684, 0.989, 0.685, 0.611, 0.685, 0.390,
    0.337, 0.390, 0.838, 0.500, 0.500, 0.613, 0.635, 0.550, 0.635, 0.615, 0.352, 0.635,
    0.634, 0.278, 0.278, 0.579, 0.278, 0.974, 0.634, 0.612, 0.635, 0.635, 0.411, 0.521,
    0.392, 0.634, 0.592, 0.818, 0.592, 0.592, 0.525, 0.636, 0.337, 0.636, 0.838};
// A letter outside ASCII (an accented one, a ×) is taken as wide as the widest lower case ones.
constexpr double kOtherAdvance = 0.78;
// The font's descent below the baseline and its accents' height above it, in ems.
constexpr double kDescent = 0.24;
constexpr double kAscent = 0.93;

Point2 plus(Point2 a, Point2 b, double scale = 1) { return {a.x + b.x * scale, a.y + b.y * scale}; }

bool inside_outline(const Outline& outline, Point2 p) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point2 a = outline[i];
        const Point2 b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

void add_outline(const Outline& outline, std::vector<Segment>& lines) {
    for (size_t i = 0; i < outline.size(); ++i) {
        lines.push_back({outline[i], outline[(i + 1) % outline.size()]});
    }
}

// A text beside `anchor` on the side `away` points to, its box just touching the anchor there.
PatternText beside(const std::string& words, double height_mm, Point2 anchor, Point2 away) {
    const double w = text_width_mm(words, height_mm);
    const double h = (kAscent + kDescent) * height_mm;
    return text_centred(words, height_mm, {anchor.x + away.x * w / 2, anchor.y + away.y * h / 2});
}

using Offer = TextPlacer::Offer;

void tab_candidates(const TabMark& tab, const std::string& words, const Offer& offer) {
    // On the side the name belongs, then on the other when that is inside the piece too; near
    // the cross first, then sliding along the row.
    // Smaller letters only where the usual ones find no room (a small kite's crowded corners).
    for (const double height :
         {kTabTextHeightMm, kTabTextHeightMm * 0.75, kTabTextHeightMm * 0.5}) {
        for (const double side : {1.0, -1.0}) {
            const Point2 away{tab.name_side.x * side, tab.name_side.y * side};
            for (const double off : {kTabHalfMm + 2, kTabHalfMm + 6, 18.0, 26.0}) {
                for (double step = 0; step <= 40; step += 5) {
                    for (const double slide : {step, -step}) {
                        if (offer(
                                {beside(words, height,
                                        plus(plus(tab.at, away, off), tab.along, slide), away)})) {
                            return;
                        }
                        if (step == 0) {
                            break;
                        }
                    }
                }
            }
        }
    }
}

// Returns whether `offer` took one.
bool edge_candidates(Point2 a, Point2 b, const std::string& words, double height_mm,
                     const Offer& offer) {
    const double length = trig::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0) {
        return false;
    }
    // The sewn outline runs counterclockwise: the piece lies to the left of each edge.
    const Point2 in{-(b.y - a.y) / length, (b.x - a.x) / length};
    for (const double off : {3.0, 7.0, 12.0, 20.0, 30.0}) {
        for (const double t : {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.18, 0.82}) {
            const Point2 on{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            if (offer({beside(words, height_mm, plus(on, in, off), in)})) {
                return true;
            }
        }
    }
    return false;
}

void line_candidates(const Segment& s, const std::string& words, double height_mm,
                     const Offer& offer) {
    // Either side of a line across the piece.
    if (!edge_candidates(s.from, s.to, words, height_mm, offer)) {
        edge_candidates(s.to, s.from, words, height_mm, offer);
    }
}

void around_candidates(Point2 at, const std::string& words, double height_mm, const Offer& offer) {
    for (const double off : {3.0, 8.0, 15.0}) {
        for (const Point2 away : {Point2{0, 1}, Point2{1, 0}, Point2{-1, 0}, Point2{0, -1}}) {
            if (offer({beside(words, height_mm, plus(at, away, off), away)})) {
                return;
            }
        }
    }
}

// The label's lines as a block whose first line starts at `top_left`.
std::vector<PatternText> label_block(const std::vector<std::string>& lines, double height_mm,
                                     Point2 first_baseline) {
    std::vector<PatternText> block;
    for (size_t i = 0; i < lines.size(); ++i) {
        block.push_back(
            {{first_baseline.x, first_baseline.y - static_cast<double>(i) * height_mm * 1.6},
             height_mm,
             lines[i]});
    }
    return block;
}

void label_candidates(const Piece& piece, const Offer& offer) {
    // Where the piece asks for it, most often clear: the grid below is made only when it is not.
    if (offer(label_block(piece.label, kLabelHeightMm, piece.label_at))) {
        return;
    }
    Box extent{piece.sew.front().x, piece.sew.front().y, piece.sew.front().x, piece.sew.front().y};
    for (const Point2 p : piece.sew) {
        extent = {std::min(extent.left, p.x), std::min(extent.bottom, p.y),
                  std::max(extent.right, p.x), std::max(extent.top, p.y)};
    }
    // Nearest the place the piece asks for first, on a grid over the piece; smaller letters only
    // where the usual ones find no room. The grid's points go into rings kStep wide by their
    // distance, each sorted only when the search reaches it: the order of one sort of them all.
    constexpr double kStep = 10;
    std::vector<std::vector<std::pair<double, Point2>>> rings;
    for (double x = extent.left; x <= extent.right; x += kStep) {
        for (double y = extent.bottom; y <= extent.top; y += kStep) {
            const double dx = x - piece.label_at.x;
            const double dy = y - piece.label_at.y;
            const auto ring = static_cast<size_t>(std::sqrt(dx * dx + dy * dy) / kStep);
            if (ring >= rings.size()) {
                rings.resize(ring + 1);
            }
            rings[ring].push_back({0.0, Point2{x, y}});
        }
    }
    std::vector<bool> sorted(rings.size(), false);
    for (const double height : {kLabelHeightMm, kLabelHeightMm * 0.75, kLabelHeightMm * 0.5}) {
        if (height != kLabelHeightMm && offer(label_block(piece.label, height, piece.label_at))) {
            return;
        }
        for (size_t r = 0; r < rings.size(); ++r) {
            if (!sorted[r]) {
                for (auto& [distance, at] : rings[r]) {
                    distance = trig::hypot(at.x - piece.label_at.x, at.y - piece.label_at.y);
                }
                std::stable_sort(rings[r].begin(), rings[r].end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                sorted[r] = true;
            }
            for (const auto& [distance, at] : rings[r]) {
                if (offer(label_block(piece.label, height, at))) {
                    return;
                }
            }
        }
    }
}

// The grain arrow's word beside it, along it from its middle out.
void grain_candidates(const Piece& piece, const Offer& offer) {
    const Segment& g = piece.grain;
    for (const double t : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        const Point2 on{g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t};
        for (const Point2 away : {Point2{1, 0}, Point2{-1, 0}}) {
            if (offer({beside(piece.grain_word, kTabTextHeightMm, plus(on, away, 4), away)})) {
                return;
            }
        }
    }
}

}  // namespace

double text_width_mm(const std::string& text, double height_mm) {
    double ems = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            ems += kAdvances[byte - 32];
        } else if ((byte & 0xC0) != 0x80) {
            // The first byte of a UTF-8 character; the bytes that continue it add nothing.
            ems += kOtherAdvance;
        }
    }
    return ems * height_mm;
}

Box text_box(const PatternText& text) {
    return {text.at.x, text.at.y - kDescent * text.height_mm,
            text.at.x + text_width_mm(text.text, text.height_mm),
            text.at.y + kAscent * text.height_mm};
}

PatternText text_centred(const std::string& words, double height_mm, Point2 centre) {
    const double w = text_width_mm(words, height_mm);
    return {{centre.x - w / 2, centre.y - (kAscent - kDescent) / 2 * height_mm}, height_mm, words};
}

bool boxes_overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

Box grown(const Box& box, double by_mm) {
    return {box.left - by_mm, box.bottom - by_mm, box.right + by_mm, box.top + by_mm};
}

bool segment_meets_box(const Segment& s, const Box& box) {
    // Liang and Barsky: the part of the segment inside the box's four half planes.
    double t0 = 0;
    double t1 = 1;
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    const std::array<std::pair<double, double>, 4> sides = {{{-dx, s.from.x - box.left},
                                                             {dx, box.right - s.from.x},
                                                             {-dy, s.from.y - box.bottom},
                                                             {dy, box.top - s.from.y}}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) {
                return false;
            }
            continue;
        }
        const double r = q / p;
        if (p < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

std::vector<Segment> piece_lines(const Piece& piece) {
    std::vector<Segment> lines;
    add_outline(piece.cut, lines);
    add_outline(piece.sew, lines);
    const PieceDrawing drawing = piece_drawing(piece);
    lines.insert(lines.end(), drawing.marks.begin(), drawing.marks.end());
    for (const auto& polyline : drawing.mark_polylines) {
        for (size_t i = 1; i < polyline.size(); ++i) {
            lines.push_back({polyline[i - 1], polyline[i]});
        }
    }
    return lines;
}

TextPlacer::TextPlacer(Outline inside, std::vector<Segment> lines, double clearance_mm)
    : inside_(std::move(inside)), lines_(std::move(lines)), clearance_(clearance_mm) {
    line_boxes_.reserve(lines_.size());
    for (const Segment& s : lines_) {
        line_boxes_.push_back({std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y),
                               std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y)});
    }
}

bool TextPlacer::is_clear(const Box& box) const {
    const Box around = grown(box, clearance_);
    if (!inside_.empty()) {
        for (const Point2 corner :
             {Point2{around.left, around.bottom}, Point2{around.right, around.bottom},
              Point2{around.right, around.top}, Point2{around.left, around.top}}) {
            if (!inside_outline(inside_, corner)) {
                return false;
            }
        }
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Box& bounds = line_boxes_[i];
        // A line whose bounds miss the box (touching counts as meeting) cannot meet it.
        if (bounds.right < around.left || bounds.left > around.right ||
            bounds.top < around.bottom || bounds.bottom > around.top) {
            continue;
        }
        if (segment_meets_box(lines_[i], around)) {
            return false;
        }
    }
    return std::none_of(placed_boxes_.begin(), placed_boxes_.end(),
                        [&](const Box& b) { return boxes_overlap(around, b); });
}

bool TextPlacer::fits(const Candidate& candidate) const {
    return std::all_of(candidate.begin(), candidate.end(),
                       [&](const PatternText& t) { return is_clear(text_box(t)); }) &&
           // The lines of a block must not crowd each other either.
           std::all_of(candidate.begin(), candidate.end(), [&](const PatternText& t) {
               return std::none_of(candidate.begin(), candidate.end(), [&](const PatternText& u) {
                   return &t != &u && boxes_overlap(text_box(t), text_box(u));
               });
           });
}

void TextPlacer::put(const Candidate& candidate) {
    for (const PatternText& t : candidate) {
        texts_.push_back(t);
        placed_boxes_.push_back(text_box(t));
    }
}

bool TextPlacer::place_first(const std::function<void(const Offer& offer)>& generate) {
    std::optional<Candidate> first;
    bool placed = false;
    generate([&](const Candidate& candidate) {
        if (!first) {
            first = candidate;
        }
        placed = fits(candidate);
        if (placed) {
            put(candidate);
        }
        return placed;
    });
    if (!placed && first) {
        put(*first);
    }
    return placed;
}

bool TextPlacer::place(const std::vector<Candidate>& candidates) {
    return place_first([&](const Offer& offer) {
        for (const Candidate& candidate : candidates) {
            if (offer(candidate)) {
                return;
            }
        }
    });
}

void place_texts(Piece& piece) {
    piece.texts.clear();
    TextPlacer placer(piece.sew, piece_lines(piece), 1.0);
    for (const TabMark& tab : piece.tabs) {
        const std::string words = tab_text(tab, piece.brake_word);
        placer.place_first([&](const Offer& offer) { tab_candidates(tab, words, offer); });
    }
    if (!piece.guides.empty() && !piece.nose_line_name.empty()) {
        placer.place_first([&](const Offer& offer) {
            line_candidates(piece.guides.front(), piece.nose_line_name, kEdgeTextHeightMm, offer);
        });
    }
    for (size_t i = 0; i < piece.edge_names.size() && i < piece.sew.size(); ++i) {
        if (piece.edge_names[i].empty()) {
            continue;
        }
        placer.place_first([&](const Offer& offer) {
            edge_candidates(piece.sew[i], piece.sew[(i + 1) % piece.sew.size()],
                            piece.edge_names[i], kEdgeTextHeightMm, offer);
        });
    }
    if (!piece.dart_name.empty()) {
        for (const Dart& dart : piece.darts) {
            placer.place_first([&](const Offer& offer) {
                around_candidates(dart.point, piece.dart_name, kEdgeTextHeightMm, offer);
            });
        }
    }
    placer.place_first([&](const Offer& offer) { grain_candidates(piece, offer); });
    placer.place_first([&](const Offer& offer) { label_candidates(piece, offer); });
    piece.texts = placer.texts();
}

}  // namespace hxr4c

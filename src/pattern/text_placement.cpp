#include "pattern/text_placement.h"

#include <algorithm>
#include <array>
#include <cmath>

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

using Candidates = std::vector<std::vector<PatternText>>;

void tab_candidates(const TabMark& tab, const std::string& words, Candidates& out) {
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
                        out.push_back({beside(
                            words, height, plus(plus(tab.at, away, off), tab.along, slide), away)});
                        if (step == 0) {
                            break;
                        }
                    }
                }
            }
        }
    }
}

void edge_candidates(Point2 a, Point2 b, const std::string& words, double height_mm,
                     Candidates& out) {
    const double length = trig::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0) {
        return;
    }
    // The sewn outline runs counterclockwise: the piece lies to the left of each edge.
    const Point2 in{-(b.y - a.y) / length, (b.x - a.x) / length};
    for (const double off : {3.0, 7.0, 12.0, 20.0, 30.0}) {
        for (const double t : {0.5, 0.42, 0.58, 0.34, 0.66, 0.26, 0.74, 0.18, 0.82}) {
            const Point2 on{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            out.push_back({beside(words, height_mm, plus(on, in, off), in)});
        }
    }
}

void line_candidates(const Segment& s, const std::string& words, double height_mm,
                     Candidates& out) {
    // Either side of a line across the piece.
    edge_candidates(s.from, s.to, words, height_mm, out);
    edge_candidates(s.to, s.from, words, height_mm, out);
}

void around_candidates(Point2 at, const std::string& words, double height_mm, Candidates& out) {
    for (const double off : {3.0, 8.0, 15.0}) {
        for (const Point2 away : {Point2{0, 1}, Point2{1, 0}, Point2{-1, 0}, Point2{0, -1}}) {
            out.push_back({beside(words, height_mm, plus(at, away, off), away)});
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

void label_candidates(const Piece& piece, Candidates& out) {
    Box extent{piece.sew.front().x, piece.sew.front().y, piece.sew.front().x, piece.sew.front().y};
    for (const Point2 p : piece.sew) {
        extent = {std::min(extent.left, p.x), std::min(extent.bottom, p.y),
                  std::max(extent.right, p.x), std::max(extent.top, p.y)};
    }
    // Nearest the place the piece asks for first; smaller letters only where the usual ones find
    // no room.
    constexpr double kStep = 10;
    for (const double height : {kLabelHeightMm, kLabelHeightMm * 0.75, kLabelHeightMm * 0.5}) {
        std::vector<std::pair<double, Point2>> places;
        for (double x = extent.left; x <= extent.right; x += kStep) {
            for (double y = extent.bottom; y <= extent.top; y += kStep) {
                places.push_back(
                    {trig::hypot(x - piece.label_at.x, y - piece.label_at.y), Point2{x, y}});
            }
        }
        std::stable_sort(places.begin(), places.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        places.insert(places.begin(), {0.0, piece.label_at});
        for (const auto& [distance, at] : places) {
            out.push_back(label_block(piece.label, height, at));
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
    : inside_(std::move(inside)), lines_(std::move(lines)), clearance_(clearance_mm) {}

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
    return std::none_of(lines_.begin(), lines_.end(),
                        [&](const Segment& s) { return segment_meets_box(s, around); }) &&
           std::none_of(placed_boxes_.begin(), placed_boxes_.end(),
                        [&](const Box& b) { return boxes_overlap(around, b); });
}

bool TextPlacer::place(const std::vector<std::vector<PatternText>>& candidates) {
    if (candidates.empty()) {
        return false;
    }
    const auto clear = std::find_if(candidates.begin(), candidates.end(), [&](const auto& group) {
        return std::all_of(group.begin(), group.end(),
                           [&](const PatternText& t) { return is_clear(text_box(t)); }) &&
               // The lines of a block must not crowd each other either.
               std::all_of(group.begin(), group.end(), [&](const PatternText& t) {
                   return std::none_of(group.begin(), group.end(), [&](const PatternText& u) {
                       return &t != &u && boxes_overlap(text_box(t), text_box(u));
                   });
               });
    });
    const std::vector<PatternText>& chosen =
        clear != candidates.end() ? *clear : candidates.front();
    for (const PatternText& t : chosen) {
        texts_.push_back(t);
        placed_boxes_.push_back(text_box(t));
    }
    return clear != candidates.end();
}

void place_texts(Piece& piece) {
    piece.texts.clear();
    TextPlacer placer(piece.sew, piece_lines(piece), 1.0);
    for (const TabMark& tab : piece.tabs) {
        Candidates candidates;
        tab_candidates(tab, tab_text(tab, piece.brake_word), candidates);
        placer.place(candidates);
    }
    if (!piece.guides.empty() && !piece.nose_line_name.empty()) {
        Candidates candidates;
        line_candidates(piece.guides.front(), piece.nose_line_name, kEdgeTextHeightMm, candidates);
        placer.place(candidates);
    }
    for (size_t i = 0; i < piece.edge_names.size() && i < piece.sew.size(); ++i) {
        if (piece.edge_names[i].empty()) {
            continue;
        }
        Candidates candidates;
        edge_candidates(piece.sew[i], piece.sew[(i + 1) % piece.sew.size()], piece.edge_names[i],
                        kEdgeTextHeightMm, candidates);
        placer.place(candidates);
    }
    if (!piece.dart_name.empty()) {
        for (const Dart& dart : piece.darts) {
            Candidates candidates;
            around_candidates(dart.point, piece.dart_name, kEdgeTextHeightMm, candidates);
            placer.place(candidates);
        }
    }
    {
        Candidates candidates;
        const Segment& g = piece.grain;
        for (const double t : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point2 on{g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t};
            for (const Point2 away : {Point2{1, 0}, Point2{-1, 0}}) {
                candidates.push_back(
                    {beside(piece.grain_word, kTabTextHeightMm, plus(on, away, 4), away)});
            }
        }
        placer.place(candidates);
    }
    Candidates labels;
    label_candidates(piece, labels);
    placer.place(labels);
    piece.texts = placer.texts();
}

}  // namespace hxr4c

#include "pattern/piece_geometry.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "pattern/text_placement.h"

namespace hxr4c {

namespace {

// Applies `point` to every position of the piece and `direction` to every direction.
void map_piece(Piece& piece, const std::function<Point2(Point2)>& point,
               const std::function<Point2(Point2)>& direction) {
    for (Outline* outline : {&piece.sew, &piece.cut}) {
        std::transform(outline->begin(), outline->end(), outline->begin(), point);
    }
    for (TabMark& tab : piece.tabs) {
        tab.at = point(tab.at);
        tab.along = direction(tab.along);
        tab.name_side = direction(tab.name_side);
    }
    for (Notch& notch : piece.notches) {
        notch.at = point(notch.at);
        notch.outward = direction(notch.outward);
    }
    for (Dart& dart : piece.darts) {
        std::transform(dart.sew_line.begin(), dart.sew_line.end(), dart.sew_line.begin(), point);
        dart.point = point(dart.point);
    }
    for (Segment& guide : piece.guides) {
        guide = {point(guide.from), point(guide.to)};
    }
    piece.grain = {point(piece.grain.from), point(piece.grain.to)};
    piece.label_at = point(piece.label_at);
    for (PatternText& text : piece.texts) {
        text.at = point(text.at);
    }
}

// A mirrored outline runs clockwise: read backwards it runs counterclockwise again, and its edge
// i is the old edge n - 2 - i (modulo n).
template <class T>
std::vector<T> edges_reversed(const std::vector<T>& edges) {
    const size_t n = edges.size();
    std::vector<T> out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i] = edges[(2 * n - 2 - i) % n];
    }
    return out;
}

}  // namespace

Box box_of(const Outline& outline) {
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Point2 p : outline) {
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
               std::max(box.top, p.y)};
    }
    return box;
}

void shift(Piece& piece, Point2 by) {
    const auto moved = [by](Point2 p) { return Point2{p.x + by.x, p.y + by.y}; };
    map_piece(piece, moved, [](Point2 v) { return v; });
}

Piece turned(const Piece& piece, bool mirrored, bool half_turn) {
    Piece out = piece;
    if (!mirrored && !half_turn) {
        return out;
    }
    const double sx = mirrored != half_turn ? -1 : 1;
    const double sy = half_turn ? -1 : 1;
    const auto map = [sx, sy](Point2 p) { return Point2{sx * p.x, sy * p.y}; };
    map_piece(out, map, map);
    if (mirrored) {
        std::reverse(out.sew.begin(), out.sew.end());
        std::reverse(out.cut.begin(), out.cut.end());
        if (out.edge_kinds.size() == out.sew.size()) {
            out.edge_kinds = edges_reversed(out.edge_kinds);
        }
        if (out.edge_names.size() == out.sew.size()) {
            out.edge_names = edges_reversed(out.edge_names);
        }
        // A name is written on the side its mark's vector says: still into the piece.
    }
    place_texts(out);
    return out;
}

}  // namespace hxr4c

#include "pattern/pattern_drawing.h"
#include "wing_model/trig.h"

#include <algorithm>
#include <cmath>

namespace hxr4c {

namespace {

Point2 plus(Point2 a, Point2 b, double scale = 1) { return {a.x + b.x * scale, a.y + b.y * scale}; }

// The unit vector a quarter turn counterclockwise from `v`.
Point2 across(Point2 v) { return {-v.y, v.x}; }

void add_tab(const TabMark& tab, PieceDrawing& out) {
    // A cross: a stroke across the row and a shorter one along it, centred on the point.
    const Point2 side = across(tab.along);
    out.marks.push_back({plus(tab.at, side, -kTabHalfMm), plus(tab.at, side, kTabHalfMm)});
    out.marks.push_back(
        {plus(tab.at, tab.along, -kTabHalfMm / 2), plus(tab.at, tab.along, kTabHalfMm / 2)});
}

void add_arrow(const Segment& grain, PieceDrawing& out) {
    out.marks.push_back(grain);
    const double dx = grain.to.x - grain.from.x;
    const double dy = grain.to.y - grain.from.y;
    const double length = trig::hypot(dx, dy);
    if (length <= 0) {
        return;
    }
    const Point2 back{-dx / length, -dy / length};
    const Point2 side = across(back);
    const double head = std::min(20.0, length / 4);
    for (const double s : {-1.0, 1.0}) {
        out.marks.push_back({grain.to, plus(plus(grain.to, back, head), side, s * head / 2)});
    }
}

}  // namespace

Segment notch_snip(const Notch& notch) {
    const double length = std::min(kNotchMm, notch.allowance_mm / 2);
    return {plus(notch.at, notch.outward, notch.allowance_mm),
            plus(notch.at, notch.outward, notch.allowance_mm - length)};
}

std::string tab_text(const TabMark& tab, const std::string& brake_word) {
    return tab.brake ? tab.line + " " + brake_word : tab.line;
}

PieceDrawing piece_drawing(const Piece& piece) {
    PieceDrawing out;
    for (const TabMark& tab : piece.tabs) {
        add_tab(tab, out);
    }
    for (const Notch& notch : piece.notches) {
        out.marks.push_back(notch_snip(notch));
    }
    for (const Dart& dart : piece.darts) {
        out.mark_polylines.push_back(dart.sew_line);
    }
    for (const Segment& guide : piece.guides) {
        out.marks.push_back(guide);
    }
    add_arrow(piece.grain, out);
    out.texts = piece.texts;
    return out;
}

}  // namespace hxr4c

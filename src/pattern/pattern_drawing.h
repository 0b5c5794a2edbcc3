#pragma once
// A piece as the files draw it, on four layers: the cut line, the sewn line, the marks (tabs,
// notches, darts, guides and the grain arrow) as straight strokes and open polylines, and the
// texts. The DXF, the SVG and the PDFs all draw from this, so they show the same pattern.

#include <string>
#include <vector>

#include "pattern/pattern.h"

namespace hxr4c {

struct PieceDrawing {
    std::vector<Segment> marks;
    std::vector<std::vector<Point2>> mark_polylines;  // the darts' sewn lines, open
    std::vector<PatternText> texts;                   // the piece's placed texts
};

PieceDrawing piece_drawing(const Piece& piece);

// A notch's snip: from the cut line straight in toward the sewn line, kNotchMm long or half the
// allowance where that is less, so that it never reaches the seam.
Segment notch_snip(const Notch& notch);

// A tab's name as written beside it: "A11 brake" for a brake line.
std::string tab_text(const TabMark& tab, const std::string& brake_word = "brake");

}  // namespace hxr4c

#pragma once
// The canopy's pattern as a builder cuts it: each piece with its sewn line and its cut line, the
// marks drawn on it and its label, laid out side by side. Every file of the pattern (DXF, SVG,
// the PDFs) is written from this one description. Lengths in mm, y up.

#include <string>
#include <vector>

#include "workshop/canopy_allowances.h"

namespace hxr4c {

struct Point2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point2&, const Point2&) = default;
};

using Outline = std::vector<Point2>;  // closed: the last point joins the first

// Where a bridle is sewn to the canopy: its line's name ("A1", "C5") and whether it is a brake
// line. `along` is the direction of its row at the mark (of the edge, for a tab on the nose
// edge), which the cross's short stroke follows, and `name_side` the side its name is written on,
// into the piece; both unit vectors.
struct TabMark {
    std::string line;
    bool brake = false;
    Point2 at;
    Point2 along;
    Point2 name_side;
};

// A short cut into the allowance, across the edge, where two pieces are sewn together: `at` on
// the sewn line, `outward` the unit normal pointing out of the piece, and the allowance between
// the sewn line and the cut line there. The snip starts at the cut line and runs in from it.
struct Notch {
    Point2 at;
    Point2 outward;
    double allowance_mm = 0;
};

// A dart sewn into the trailing edge: its two sewn lines from the edge to its point.
struct Dart {
    std::vector<Point2> sew_line;  // left mouth, left shoulder, point, right shoulder, right mouth
    Point2 point;
};

struct Segment {
    Point2 from;
    Point2 to;
};

// A text written on the pattern, horizontal, in DejaVu Sans `height_mm` to the em.
struct PatternText {
    Point2 at;  // the start of the text's baseline
    double height_mm = 0;
    std::string text;
};

// An upright rectangle, mm, y up.
struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

struct Piece {
    std::string name;                  // "centre panel", "side wing"
    std::string quantity;              // "cut 1", "cut 2, mirrored"
    int copies = 1;                    // how many are cut; the second one mirrored
    Outline sew;                       // the finished edge
    std::vector<EdgeKind> edge_kinds;  // edge i runs from sew[i] to sew[i + 1]
    Outline cut;                       // the sewn line offset outward by each edge's allowance
    std::vector<TabMark> tabs;
    std::vector<Notch> notches;
    std::vector<Dart> darts;
    std::vector<Segment> guides;     // drawn lines that are neither tabs nor darts: the nose's end
    Segment grain;                   // the grain arrow, from its tail to its head
    std::vector<std::string> label;  // name, kite, master size, quantity
    // The words written on the piece beside its grain arrow and a brake line's tab, in the
    // builder's language as the label.
    std::string grain_word = "grain";
    std::string brake_word = "brake";
    Point2 label_at;  // where the label would best stand: the top left of its first line
    // What each edge, the nose line and the darts are called on the piece, in the builder's
    // language; an empty name is not written.
    std::vector<std::string> edge_names;  // one for each edge of `sew`
    std::string nose_line_name;           // written along guides.front(), when there is one
    std::string dart_name;
    // Every text written on the piece (labels, tab names, edge names), placed so that none lies
    // over another or over a line (place_texts).
    std::vector<PatternText> texts;
};

// What a fabric layout draws besides its pieces: the roll's edges and the ends of the length to
// buy, on a layer of their own, and the words that say what to buy.
struct RollDrawing {
    std::vector<Segment> edges;
    std::vector<PatternText> texts;
};

struct Pattern {
    std::string kite_name;
    std::string master_size;  // "A = 138.00 cm", with the machine's decimal mark
    char decimal_mark = '.';  // for the other lengths written for the builder
    CanopyAllowances allowances;
    std::vector<Piece> pieces;  // laid out side by side, none overlapping
    double width_mm = 0;        // the layout's extent from (0, 0)
    double height_mm = 0;
    RollDrawing roll;  // only on a fabric layout
};

// The height of a label's letters and of a tab's name, mm.
inline constexpr double kLabelHeightMm = 12;
inline constexpr double kTabTextHeightMm = 8;
// Half the length of a tab mark across its row, and the length of a notch's snip, mm.
inline constexpr double kTabHalfMm = 6;
inline constexpr double kNotchMm = 5;
inline constexpr double kEdgeTextHeightMm = 6;

}  // namespace hxr4c

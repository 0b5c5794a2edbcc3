#pragma once
// Where the texts of the pattern go: each is tried at a few places near where it belongs and
// takes the first at which its box touches no line and no text placed before it, so that the
// builder can read every name and no word hides a line to cut or sew.

#include <string>
#include <vector>

#include "pattern/pattern.h"

namespace hxr4c {

// How wide a text is in DejaVu Sans at `height_mm` to the em, mm: the font's advances of the
// ASCII letters, and a wide letter's for every other character.
double text_width_mm(const std::string& text, double height_mm);

// The box a text's letters take: from its descenders to its accents.
Box text_box(const PatternText& text);

// The text whose box is centred on `centre`.
PatternText text_centred(const std::string& words, double height_mm, Point2 centre);

bool boxes_overlap(const Box& a, const Box& b);
bool segment_meets_box(const Segment& s, const Box& box);
Box grown(const Box& box, double by_mm);

// The lines of a piece that no text may lie on: its cut and sewn lines, and its marks.
std::vector<Segment> piece_lines(const Piece& piece);

class TextPlacer {
public:
    // `inside`: the outline every text must lie within (empty: anywhere); `lines`: what no text
    // may touch; `clearance_mm`: the least gap between a text and a line or another text.
    TextPlacer(Outline inside, std::vector<Segment> lines, double clearance_mm);

    // Whether a box is clear of the lines, the texts placed and the outline's edge.
    bool is_clear(const Box& box) const;

    // Places the first candidate whose boxes are all clear (a candidate is a text, or the lines
    // of a label that stay together); when none is, the first candidate, so that the text is
    // still written. Returns whether a clear place was found.
    bool place(const std::vector<std::vector<PatternText>>& candidates);

    // Keeps a box clear of the texts placed later (something drawn that is not a text).
    void reserve(const Box& box) { placed_boxes_.push_back(box); }

    const std::vector<PatternText>& texts() const { return texts_; }

private:
    Outline inside_;
    std::vector<Segment> lines_;
    double clearance_;
    std::vector<PatternText> texts_;
    std::vector<Box> placed_boxes_;
};

// Places every text of a piece: tab names, the nose line's and the edges' names, the darts', the
// grain word and the label, in that order of how tightly each is bound to its place.
void place_texts(Piece& piece);

}  // namespace hxr4c

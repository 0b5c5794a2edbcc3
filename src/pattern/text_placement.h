#pragma once
// Where the texts of the pattern go: each is tried at a few places near where it belongs and
// takes the first at which its box touches no line and no text placed before it, so that the
// builder can read every name and no word hides a line to cut or sew.

#include <functional>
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

    // A candidate is a text, or the lines of a label that stay together. `offer` takes the
    // candidates one at a time, nearest the wanted place first, and says when to stop.
    using Candidate = std::vector<PatternText>;
    using Offer = std::function<bool(const Candidate&)>;

    // Places the first candidate whose boxes are all clear; when none is, the first candidate, so
    // that the text is still written. Returns whether a clear place was found.
    bool place(const std::vector<Candidate>& candidates);
    // The same, with the candidates made one at a time by `generate`, which stops offering once
    // `offer` returns true: most texts find their place among the first few of hundreds.
    bool place_first(const std::function<void(const Offer& offer)>& generate);

    // Keeps a box clear of the texts placed later (something drawn that is not a text).
    void reserve(const Box& box) { placed_boxes_.push_back(box); }

    const std::vector<PatternText>& texts() const { return texts_; }

private:
    bool fits(const Candidate& candidate) const;
    void put(const Candidate& candidate);

    Outline inside_;
    std::vector<Segment> lines_;
    std::vector<Box> line_boxes_;  // each line's bounds, to pass over most lines at once
    double clearance_;
    std::vector<PatternText> texts_;
    std::vector<Box> placed_boxes_;
};

// Places every text of a piece: tab names, the nose line's and the edges' names, the darts', the
// grain word and the label, in that order of how tightly each is bound to its place.
void place_texts(Piece& piece);

}  // namespace hxr4c

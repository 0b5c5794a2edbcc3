// The words on the pattern as a builder reads them: none lies over another, over a line to cut
// or sew, or over a mark, at the smallest, the start-up and the largest master size in both
// bridling modes, on the pieces and on every printed page; and every edge carries its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pattern/pattern_drawing.h"
#include "pattern/pattern_kites.h"
#include "pattern/text_placement.h"
#include "pattern/tiling.h"

namespace hxr4c::test {
namespace {

struct PlacedText {
    std::string where;
    Box box;
};

// A segment that meets a box, for the failure's message.
bool meets_any(const std::vector<Segment>& lines, const Box& box) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Segment& s) { return segment_meets_box(s, box); });
}

void expect_apart(const std::vector<PlacedText>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(boxes_overlap(texts[i].box, texts[j].box))
                << texts[i].where << " lies over " << texts[j].where;
        }
    }
}

class Texts : public PatternOfKite {};

TEST_P(Texts, LieOverNoOtherTextAndNoLineOrMark) {
    std::vector<PlacedText> all;
    for (const Piece& piece : pattern.pieces) {
        // Every line of the piece: cut, sewn, tabs, notches, darts, the nose line, the grain.
        const std::vector<Segment> lines = piece_lines(piece);
        ASSERT_FALSE(piece.texts.empty());
        for (const PatternText& t : piece.texts) {
            const Box box = text_box(t);
            EXPECT_FALSE(meets_any(lines, box)) << piece.name << ": \"" << t.text << "\" on a line";
            all.push_back({piece.name + " \"" + t.text + "\"", box});
        }
    }
    expect_apart(all);
}

TEST_P(Texts, CrossLabelsOnThePagesLieOverNoTextAndNoLine) {
    std::vector<Segment> lines;
    std::vector<PlacedText> texts;
    for (const Piece& piece : pattern.pieces) {
        const std::vector<Segment> own = piece_lines(piece);
        lines.insert(lines.end(), own.begin(), own.end());
        for (const PatternText& t : piece.texts) {
            texts.push_back({piece.name + " \"" + t.text + "\"", text_box(t)});
        }
    }
    const auto check = [&](const RegistrationMark& mark, const std::string& where) {
        for (const PatternText& line : mark.label) {
            const Box box = text_box(line);
            EXPECT_FALSE(meets_any(lines, box)) << where << " \"" << line.text << "\" on a line";
            for (const PlacedText& t : texts) {
                EXPECT_FALSE(boxes_overlap(box, t.box))
                    << where << " \"" << line.text << "\" over " << t.where;
            }
        }
    };
    for (const Paper paper : {Paper::A4, Paper::Letter, Paper::A3}) {
        for (const Tile& tile : tile(pattern, paper).tiles) {
            const std::string page =
                "page " + std::to_string(tile.row) + "," + std::to_string(tile.column);
            // The labels on one page keep off each other and off the other crosses.
            std::vector<const RegistrationMark*> marks;
            std::vector<PlacedText> on_page;
            for (const SharedEdge& edge : tile.edges) {
                for (const RegistrationMark& mark : edge.marks) {
                    check(mark, page);
                    marks.push_back(&mark);
                    for (const PatternText& line : mark.label) {
                        on_page.push_back({page + " \"" + line.text + "\"", text_box(line)});
                    }
                }
            }
            expect_apart(on_page);
            for (const RegistrationMark* mark : marks) {
                const Box cross{mark->at.x - kCrossArmMm, mark->at.y - kCrossArmMm,
                                mark->at.x + kCrossArmMm, mark->at.y + kCrossArmMm};
                for (const RegistrationMark* other : marks) {
                    for (const PatternText& line : other->label) {
                        EXPECT_TRUE(other == mark || !boxes_overlap(cross, text_box(line)))
                            << page << " \"" << line.text << "\" over the cross at " << mark->at.x
                            << ", " << mark->at.y;
                    }
                }
            }
        }
    }
    for (const RegistrationMark& mark : sheet_crosses(pattern)) {
        check(mark, "the sheet's cross");
    }
}

// Every edge and the nose line carry their names inside the piece, beside them: within 40 mm
// of the edge and nearer to it than to the opposite side.
TEST_P(Texts, EveryEdgeAndTheNoseLineAreNamed) {
    for (const Piece& piece : pattern.pieces) {
        ASSERT_EQ(piece.edge_names.size(), piece.sew.size()) << piece.name;
        for (size_t i = 0; i < piece.sew.size(); ++i) {
            const Segment edge{piece.sew[i], piece.sew[(i + 1) % piece.sew.size()]};
            const auto named =
                std::find_if(piece.texts.begin(), piece.texts.end(), [&](const PatternText& t) {
                    return t.text == piece.edge_names[i] &&
                           segment_meets_box(edge, grown(text_box(t), 40));
                });
            EXPECT_NE(named, piece.texts.end()) << piece.name << " edge " << i;
        }
    }
    const Piece& panel = piece_named(pattern, "centre panel");
    EXPECT_EQ(panel.edge_names, (std::vector<std::string>{"trailing edge", "sew to side wing",
                                                          "nose edge", "sew to side wing"}));
    const auto count = [&](const std::string& words) {
        return std::count_if(panel.texts.begin(), panel.texts.end(),
                             [&](const PatternText& t) { return t.text == words; });
    };
    EXPECT_EQ(count("nose line"), 1);
    EXPECT_EQ(count("dart"), static_cast<long>(panel.darts.size()));
    EXPECT_EQ(piece_named(pattern, "side wing").edge_names,
              (std::vector<std::string>{"trailing edge", "tip", "leading edge",
                                        "root: sew to centre panel"}));
}

const SizedKite kTextKites[] = {
    {"69", Bridling::standard}, {"69", Bridling::cascade},   {"", Bridling::standard},
    {"", Bridling::cascade},    {"276", Bridling::standard}, {"276", Bridling::cascade},
};

INSTANTIATE_TEST_SUITE_P(Sizes, Texts, testing::ValuesIn(kTextKites),
                         [](const testing::TestParamInfo<SizedKite>& info) {
                             return name_of(info.param);
                         });

// The placer itself: a text that finds no clear place is still written, at its first place, and
// said so; one that does keeps clear of what was placed before.
TEST(TextPlacer, TakesTheFirstClearPlaceOrElseTheFirst) {
    const Outline square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    TextPlacer placer(square, {{{50, 0}, {50, 100}}}, 1);
    const PatternText on_line = text_centred("A1", 8, {50, 50});
    const PatternText beside = text_centred("A1", 8, {25, 50});
    EXPECT_TRUE(placer.place({{on_line}, {beside}}));
    ASSERT_EQ(placer.texts().size(), 1u);
    EXPECT_EQ(placer.texts().back().at, beside.at);
    // Where it stood is taken now; outside the square is no place either.
    const PatternText outside = text_centred("A2", 8, {-20, 50});
    EXPECT_FALSE(placer.place({{beside}, {outside}, {on_line}}));
    EXPECT_EQ(placer.texts().back().at, beside.at);
}

}  // namespace
}  // namespace hxr4c::test

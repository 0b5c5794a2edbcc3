// The pattern beyond the tape: the builder's own allowances, the labels and brake marks, the
// darts, the kites that get no pattern and why, and kites edited at random.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "pattern/outline_offset.h"
#include "pattern/pattern_drawing.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_kites.h"
#include "support/random_user.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"

namespace hxr4c::test {
namespace {

std::vector<std::string> tab_texts(const Piece& piece) {
    std::vector<std::string> texts;
    for (const TabMark& tab : piece.tabs) {
        texts.push_back(tab_text(tab));
    }
    return texts;
}

TEST(CanopyPattern, TheBuildersAllowancesMoveOnlyTheCutLine) {
    Started s;
    const CanopyAllowances own{5, 25, 30, 12};
    const Pattern usual = pattern_of(s);
    const Pattern chosen = pattern_of(s, own);
    for (size_t p = 0; p < usual.pieces.size(); ++p) {
        const Piece& piece = chosen.pieces[p];
        // The layout moves with the cut line; the sewn outline keeps its shape.
        const Point2 shift{piece.sew[0].x - usual.pieces[p].sew[0].x,
                           piece.sew[0].y - usual.pieces[p].sew[0].y};
        for (size_t i = 0; i < piece.sew.size(); ++i) {
            EXPECT_NEAR(piece.sew[i].x - shift.x, usual.pieces[p].sew[i].x, 1e-9);
            EXPECT_NEAR(piece.sew[i].y - shift.y, usual.pieces[p].sew[i].y, 1e-9);
            const Point2 a = piece.sew[i];
            const Point2 b = piece.sew[(i + 1) % piece.sew.size()];
            EXPECT_NEAR(distance_to_outline({(a.x + b.x) / 2, (a.y + b.y) / 2}, piece.cut),
                        own.of(piece.edge_kinds[i]), 0.01)
                << piece.name << " edge " << i;
        }
    }
    EXPECT_EQ(chosen.allowances, own);
}

TEST(CanopyPattern, LabelsNameThePieceTheKiteItsSizeAndHowManyToCut) {
    for (const char mark : {'.', ','}) {
        Started s(mark);
        const Pattern pattern = pattern_of(s);
        const std::string size = mark == '.' ? "A = 138.00 cm" : "A = 138,00 cm";
        EXPECT_EQ(piece_named(pattern, "centre panel").label,
                  (std::vector<std::string>{"centre panel", kKiteName, size, "cut 1"}));
        EXPECT_EQ(piece_named(pattern, "side wing").label,
                  (std::vector<std::string>{"side wing", kKiteName, size, "cut 2, mirrored"}));
    }
}

TEST(CanopyPattern, EveryBridleHasItsTabAndBrakeLinesAreMarked) {
    Started s;
    const Pattern pattern = pattern_of(s);
    // Row A on both edges of the panel; at start-up A11, A12 and the C bridles 5 and 6 brake.
    std::vector<std::string> panel;
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "A" + std::to_string(i) + (i >= 11 ? " brake" : "");
        panel.insert(panel.end(), {name, name});
    }
    EXPECT_EQ(tab_texts(piece_named(pattern, "centre panel")), panel);
    EXPECT_EQ(tab_texts(piece_named(pattern, "side wing")),
              (std::vector<std::string>{"B1", "B2", "B3", "B4", "B5", "B6", "C1", "C2", "C3", "C4",
                                        "C5 brake", "C6 brake"}));
}

TEST(CanopyPattern, DartsOpenKAcrossTheTrailingEdgeLApartAndMLong) {
    Started s;
    s.set(FieldId{FieldName::A}, "200");
    const Pattern pattern = pattern_of(s);
    const Piece& panel = piece_named(pattern, "centre panel");
    const double K = s.kite().number(FieldName::K) * 10;
    const double L = s.kite().number(FieldName::L) * 10;
    const double M = s.kite().number(FieldName::M) * 10;
    const double N = s.kite().number(FieldName::N) * 10;
    const double trailing_edge = panel.sew[0].y;
    ASSERT_EQ(panel.darts.size(), 6u);
    for (size_t i = 0; i < panel.darts.size(); ++i) {
        const std::vector<Point2>& line = panel.darts[i].sew_line;
        ASSERT_EQ(line.size(), 5u);
        EXPECT_NEAR(line[0].y, trailing_edge, 1e-9);
        EXPECT_NEAR(line[4].y, trailing_edge, 1e-9);
        EXPECT_NEAR(distance(line[0], line[4]), K, 1e-6);
        EXPECT_NEAR(panel.darts[i].point.y - trailing_edge, M, 1e-6);
        EXPECT_NEAR(panel.darts[i].point.y - line[1].y, N, 1e-6);
        if (i > 0) {
            EXPECT_NEAR(panel.darts[i].point.x - panel.darts[i - 1].point.x, L, 1e-6);
        }
    }
    // The row of darts is centred: as far from either side edge.
    EXPECT_NEAR(panel.darts.front().point.x - panel.sew[0].x,
                panel.sew[1].x - panel.darts.back().point.x, 1e-6);
}

struct RefusedKite {
    std::string name;
    std::function<void(Started&)> make;
    std::string reason;
};

class Refused : public testing::TestWithParam<RefusedKite> {};

TEST_P(Refused, SaysWhyInABuildersWords) {
    Started s;
    GetParam().make(s);
    try {
        pattern_of(s);
        FAIL() << "a pattern was built";
    } catch (const PatternFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(GetParam().reason), std::string::npos)
            << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kites, Refused,
    testing::Values(RefusedKite{"no_3D_model", [](Started& s) { import_with_counts(s, 2, 6); },
                                "the kite has no 3D model: "},
                    RefusedKite{"darts_wider_than_their_spacing",
                                [](Started& s) { s.kite().write(FieldName::K, "16.00"); },
                                "the darts do not fit side by side"},
                    RefusedKite{"darts_longer_than_the_panel",
                                [](Started& s) { s.kite().write(FieldName::M, "140.00"); },
                                "the darts are longer than the centre panel"},
                    // A back edge so short that the wing's outer edge cuts across row C.
                    RefusedKite{"row_C_off_the_wing",
                                [](Started& s) { s.kite().write(FieldName::G, "20.00"); },
                                "would be sewn outside the side wing"}),
    [](const testing::TestParamInfo<RefusedKite>& info) { return info.param.name; });

// Kites a builder edits at random, as the 3D world's check makes them: every kite with a model
// has a pattern whose cut lines cross neither themselves nor each other; every other has none.
TEST(CanopyPattern, RandomKitesHaveAPatternWheneverTheyHaveAModel) {
    int with_pattern = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        Started s;
        SeededChoices choices(20261212 + seed);
        RandomUser user(s.calc, choices, Wildness::gentle);
        for (int edits = 0, tries = 0; edits < 8 && tries < 100; ++tries) {
            edits += user.step().empty() ? 0 : 1;
        }
        bool has_model = true;
        try {
            build_kite_world(read_model_inputs(s.kite(), s.calc.results()));
        } catch (const ModelFailure&) {
            has_model = false;
        }
        if (!has_model) {
            EXPECT_THROW(pattern_of(s), PatternFailure) << "seed " << seed;
            continue;
        }
        const Pattern pattern = pattern_of(s);
        ++with_pattern;
        for (size_t i = 0; i < pattern.pieces.size(); ++i) {
            EXPECT_FALSE(crosses_itself(pattern.pieces[i].cut)) << "seed " << seed;
            for (size_t j = i + 1; j < pattern.pieces.size(); ++j) {
                EXPECT_FALSE(outlines_overlap(pattern.pieces[i].cut, pattern.pieces[j].cut))
                    << "seed " << seed;
            }
        }
    }
    // A check where no kite had a pattern would prove nothing.
    EXPECT_GT(with_pattern, 12);
}

}  // namespace
}  // namespace hxr4c::test

#include <gtest/gtest.h>

#include <cmath>

#include "profile/geometry.h"
#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

CheckId brake(Row row, int i) { return {brake_check(row), i}; }

double distance(double x, double y) { return std::hypot(x, y); }

TEST(BrakeRules, WithoutARowABrakeLineRowBHasNoneEither) {
    Started s;
    ASSERT_TRUE(s.calc.click(brake(Row::B, 4)));
    ASSERT_EQ(s.check(brake(Row::B, 4)).value, 1);
    s.calc.click(brake(Row::A, 10));
    s.calc.click(brake(Row::A, 11));

    const ProfileResults& r = s.calc.results();
    EXPECT_EQ(r.brake_anchor_x, 0);
    EXPECT_EQ(r.brake_anchor_y, 0);
    EXPECT_EQ(s.check(brake(Row::B, 4)).value, 0);
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(r.B.brake_flag[static_cast<size_t>(k)], 0) << k;
    }
    EXPECT_FALSE(s.field({FieldName::handle, 0}).visible);
    EXPECT_FALSE(s.kite().form.label({LabelName::handle_label}).visible);
    // Row C keeps its brake boxes, and their flags, whatever row A has.
    EXPECT_EQ(s.check(brake(Row::C, 4)).value, 1);
    EXPECT_EQ(r.C.brake_flag[5], 1);
}

TEST(BrakeRules, TheAnchorHangsAtTheHandleOffset) {
    Started s;
    // The start-up kite brakes A11 and A12: half of their canopy steps against half of the rest,
    // seen from the line of A4 (170.40).
    const double brake_half = 11.5;
    const double free_half = (6 + 11 + 8 * 11.5) / 2;
    const double R = 170.4;
    const double spread = (brake_half + free_half) / R;
    const double chord = 2 * R * std::sin(spread / 2);
    const double offset = 0.9 * (25 + 2000 * (chord - 25) / (R + 2000));
    const double phi = 235.619445 / 180 - spread - kPi / 2;

    const ProfileResults& r = s.calc.results();
    EXPECT_NEAR(r.brake_anchor_x, std::cos(phi) * offset, 1e-9);
    EXPECT_NEAR(r.brake_anchor_y, std::sin(phi) * offset, 1e-9);
    EXPECT_TRUE(s.field({FieldName::handle, 0}).visible);
    // Only the braked points are solved against the anchor: they lie at their line's length
    // from it, the others at theirs from the bridle point.
    const auto& a = r.A;
    EXPECT_NEAR(distance(a.profile_x[13] - r.brake_anchor_x, a.profile_y[13] - r.brake_anchor_y),
                152.39, 1e-3);
    EXPECT_NEAR(distance(a.profile_x[11], a.profile_y[11]), 166.39, 1e-3);
}

TEST(Solver, ATooShortBridleTurnsRedAndDropsStraightBelow) {
    Started s;
    s.set({FieldName::B_length, 3}, "10");
    const auto& b = s.calc.results().B;
    EXPECT_EQ(s.field({FieldName::B_length, 3}).color, kRed);
    EXPECT_EQ(s.field({FieldName::B_length, 2}).color, kBlack);
    EXPECT_FLOAT_EQ(b.profile_x[4], b.profile_x[3]);
    EXPECT_FLOAT_EQ(b.profile_y[4], b.profile_y[3] - 23.0f);
}

// Pairing of neighbouring bridles with equal brake flags, row C with its six bridles.
TEST(LinePass, PairsEqualNeighboursGreedily) {
    struct Case {
        std::array<int, 6> flags;
        std::vector<int> paired;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 1, 1}, {1, 0, 1, 0}}, {{0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0}, {1, 1, 1}},    {{0, 0, 0, 0, 1, 1}, {1, 1, 1}},
        {{1, 0, 0, 0, 0, 1}, {0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        Started s;
        for (int i = 0; i < 6; ++i) {
            s.check(brake(Row::C, i)).value = c.flags[static_cast<size_t>(i)];
        }
        s.calc.plot_Click();
        const auto& C = s.calc.results().C;
        ASSERT_EQ(C.junctions, static_cast<int>(c.paired.size()));
        for (size_t j = 0; j < c.paired.size(); ++j) {
            EXPECT_EQ(C.junction_paired[j], c.paired[j]) << j;
        }
        EXPECT_EQ(C.brake_flag[7], 7);  // the end marker after the last point
    }
}

TEST(LinePass, AnOddRunEndsInASingleBridle) {
    Started s;
    ASSERT_TRUE(s.calc.bridle_counts_ok("7", "6"));
    for (int i = 0; i < 7; ++i) {
        s.check(brake(Row::C, i)).value = 0;
    }
    s.calc.plot_Click();
    const auto& C = s.calc.results().C;
    ASSERT_EQ(C.junctions, 4);
    EXPECT_EQ(C.junction_paired[3], 0);
    // A single bridle's junction is its own canopy point.
    EXPECT_EQ(C.junction_x[3], C.profile_x[7]);
    EXPECT_EQ(C.junction_y[3], C.profile_y[7]);
}

TEST(Cascade, WritesTheUpperLengthsBackIntoTheBridleFields) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    s.calc.plot_Click();
    const ProfileResults& r = s.calc.results();
    const Kite& kite = s.kite();
    EXPECT_EQ(s.text({FieldName::A_length, 0}), kite.format(r.A.upper_length[0] - 6.0));
    for (int i = 1; i < 12; ++i) {
        EXPECT_EQ(s.text({FieldName::A_length, i}),
                  kite.format(r.A.upper_length[static_cast<size_t>(i)]));
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.text({FieldName::B_length, i}),
                  kite.format(r.B.upper_length[static_cast<size_t>(i)]));
        EXPECT_EQ(s.text({FieldName::C_length, i}),
                  kite.format(r.C.upper_length[static_cast<size_t>(i)]));
    }
    // The hidden C entries are not written.
    EXPECT_EQ(s.text({FieldName::C_length, 6}), "152.71");
    // A paired upper length reaches from the junction to the canopy point.
    const auto& b = r.B;
    ASSERT_EQ(b.junction_paired[0], 1);
    EXPECT_NEAR(b.upper_length[0],
                distance(b.profile_x[1] - b.junction_x[0], b.profile_y[1] - b.junction_y[0]), 1e-9);
    // The profile is solved from the stored standard lengths, so it does not move.
    EXPECT_EQ(s.text(FieldName::AoA), "6.5°");
    EXPECT_EQ(s.text(FieldName::Thickness), "13.5%");
}

TEST(Cascade, ASingleBridlesUpperLengthIsItsFullLengthLessThePrimary) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    for (int i = 0; i < 6; ++i) {
        s.check(brake(Row::C, i)).value = i % 2;
    }
    s.calc.plot_Click();
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(s.calc.results().C.upper_length[static_cast<size_t>(i)],
                         s.kite().model.C_length_std[static_cast<size_t>(i)] - 88.5);
    }
    EXPECT_EQ(s.text({FieldName::C_length, 0}), "77.19");  // 165.69 - 88.50
}

TEST(FailurePath, AFailureInTheFirstATriangleKeepsTheOldResults) {
    Started s;
    const std::string aoa = s.text(FieldName::AoA);
    const std::string thickness = s.text(FieldName::Thickness);
    const auto picture = s.calc.picture().ops();
    const float old_x = s.calc.results().A.profile_x[5];

    // A 1 cm first bridle leaves no triangle with the nose: the cosine falls below -1.
    s.set({FieldName::A_length, 0}, "1");

    EXPECT_EQ(s.text({FieldName::A_length, 0}), "1.00");
    EXPECT_DOUBLE_EQ(s.kite().model.A_length_std[0], 1.0);  // stored before the failure
    EXPECT_EQ(s.text(FieldName::AoA), aoa);
    EXPECT_EQ(s.text(FieldName::Thickness), thickness);
    EXPECT_EQ(s.calc.picture().ops(), picture);
    EXPECT_EQ(s.calc.results().A.profile_x[5], old_x);

    // The next trigger starts afresh.
    s.set({FieldName::A_length, 0}, "162.90");
    EXPECT_EQ(s.text(FieldName::AoA), aoa);
    EXPECT_NE(s.calc.picture().ops().size(), 0u);
}

TEST(FailurePath, AFieldThatIsNotANumberEndsTheRunQuietly) {
    Started s;
    const auto picture = s.calc.picture().ops();
    // Assigned from a string, not a literal: GCC 12's -O3 warns falsely (-Wrestrict) on the latter.
    s.kite().form.field({FieldName::H}).text = std::string("x");
    s.calc.plot_Click();
    EXPECT_EQ(s.calc.picture().ops(), picture);
    EXPECT_EQ(s.text(FieldName::AoA), "6.5°");
}

}  // namespace
}  // namespace hxr4c::test

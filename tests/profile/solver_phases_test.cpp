// The solver's phases on their own, numbers in and numbers out: no form, no calculator.

#include <gtest/gtest.h>

#include <cmath>

#include "profile/brake_anchor.h"
#include "profile/junctions.h"
#include "profile/measures.h"
#include "profile/row_geometry.h"
#include "profile/row_placement.h"
#include "wing_model/built_in_kite.h"
#include "wing_model/run_failure.h"

namespace hxr4c {
namespace {

// The start-up kite's counts and standard lengths, cm.
WingModel start_up_model() {
    WingModel m;
    m.A_bridles = 12;
    m.B_bridles = 6;
    m.C_bridles = 6;
    std::copy(std::begin(kBuiltInA), std::end(kBuiltInA), m.A_length_std.begin());
    std::copy(std::begin(kBuiltInB), std::end(kBuiltInB), m.B_length_std.begin());
    std::copy(std::begin(kBuiltInC), std::begin(kBuiltInC) + 6, m.C_length_std.begin());
    return m;
}

// H, A_A, F, B_B, N, E and C_C of the start-up kite.
constexpr CanopyDimensions kStartUpDimensions{12, 11.5, 138, 23, 4.97, 149.37, 19};

struct RowEntry {
    Row row;
    int point;
    double expected;
};

class PointLengthsOfTheStartUpKite : public ::testing::TestWithParam<RowEntry> {};

TEST_P(PointLengthsOfTheStartUpKite, FollowTheStandardLengthsAndT) {
    const RowEntry& e = GetParam();
    const PointLengths lengths = point_lengths(start_up_model(), 6.0);
    EXPECT_DOUBLE_EQ(lengths.row(e.row)[static_cast<size_t>(e.point)], e.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, PointLengthsOfTheStartUpKite,
    ::testing::Values(RowEntry{Row::A, 0, 162.9},  // the first bridle's line to the nose
                      RowEntry{Row::A, 1, 162.9 + 3}, RowEntry{Row::A, 2, 162.9 + 6},
                      RowEntry{Row::A, 3, 168.9},  // bridle 1
                      RowEntry{Row::A, 13, 152.39}, RowEntry{Row::A, 14, 0},
                      RowEntry{Row::B, 0, 162.9},  // row A's point 0
                      RowEntry{Row::B, 1, 159.49}, RowEntry{Row::B, 6, 129.6},
                      RowEntry{Row::B, 7, 0}, RowEntry{Row::C, 0, 168.9},  // row A's point 2
                      RowEntry{Row::C, 1, 165.69}, RowEntry{Row::C, 6, 139.15},
                      RowEntry{Row::C, 7, 0}));

class CanopyStepsOfTheStartUpKite : public ::testing::TestWithParam<RowEntry> {};

TEST_P(CanopyStepsOfTheStartUpKite, FollowThePlanform) {
    const RowEntry& e = GetParam();
    const CanopySteps steps = canopy_steps(kStartUpDimensions, start_up_model());
    EXPECT_DOUBLE_EQ(steps.row(e.row)[static_cast<size_t>(e.point)], e.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, CanopyStepsOfTheStartUpKite,
    ::testing::Values(RowEntry{Row::A, 1, 6}, RowEntry{Row::A, 2, 6},  // the nose, H/2 each
                      RowEntry{Row::A, 3, 11},                         // 2 A_A - H
                      RowEntry{Row::A, 4, 11.5}, RowEntry{Row::A, 13, 11.5},
                      RowEntry{Row::A, 14, 0},
                      RowEntry{Row::B, 1, 138 - 5 * 23 - 4.97 / 2 - 6},  // F - 5 B_B - N/2 - H/2
                      RowEntry{Row::B, 2, 23}, RowEntry{Row::B, 6, 23},
                      RowEntry{Row::C, 1, 149.37 - 5 * 19 - 4.97 / 4 - 12},  // E - 5 C_C - N/4 - H
                      RowEntry{Row::C, 6, 19}, RowEntry{Row::C, 7, 0}));

TEST(CanopySteps, AStepBeyondTheRangeOfNumbersIsAFailure) {
    CanopyDimensions d = kStartUpDimensions;
    d.F = 1e308;
    d.B_B = -1e308;
    EXPECT_THROW(canopy_steps(d, start_up_model()), RunFailure);
}

// Row A's steps and flags with `braked` points braked, the start-up kite's otherwise.
struct BrakeCase {
    const char* name;
    std::vector<int> braked;  // points of row A
    double braked_step;       // the step of every braked point
    bool expect_braked;
    friend void PrintTo(const BrakeCase& c, std::ostream* out) { *out << c.name; }
};

class BrakeAnchor : public ::testing::TestWithParam<BrakeCase> {};

TEST_P(BrakeAnchor, FollowsTheBrakedSpan) {
    const BrakeCase& c = GetParam();
    CanopySteps steps = canopy_steps(kStartUpDimensions, start_up_model());
    std::array<std::int16_t, 16> flags{};
    for (const int k : c.braked) {
        flags[static_cast<size_t>(k)] = 1;
        steps.A[static_cast<size_t>(k)] = c.braked_step;
    }
    const double R = 170.4;
    const BrakeSpan span = brake_span(steps.A, flags, 12, R);
    ASSERT_EQ(span.braked(), c.expect_braked);
    if (!c.expect_braked) {
        EXPECT_EQ(span.spread, 0);
        EXPECT_EQ(span.chord, 0);
        const PlanePoint anchor = brake_anchor(span, 0);
        EXPECT_EQ(anchor.x, 0);
        EXPECT_EQ(anchor.y, 0);
        return;
    }
    double braked = 0;
    double free = 0;
    for (int k = 2; k <= 13; ++k) {
        (flags[static_cast<size_t>(k)] != 0 ? braked : free) += steps.A[static_cast<size_t>(k)];
    }
    const double spread = (braked / 2 + free / 2) / R;
    const double chord = 2 * R * std::sin(spread / 2);
    EXPECT_DOUBLE_EQ(span.spread, spread);
    EXPECT_DOUBLE_EQ(span.chord, chord);
    const double offset = handle_offset(span, 25, R);
    EXPECT_DOUBLE_EQ(offset, 0.9 * (25 + 2000 * (chord - 25) / (R + 2000)));
    const double phi = 235.619445 / 180 - spread - kPi / 2;
    const PlanePoint anchor = brake_anchor(span, offset);
    EXPECT_DOUBLE_EQ(anchor.x, std::cos(phi) * offset);
    EXPECT_DOUBLE_EQ(anchor.y, std::sin(phi) * offset);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, BrakeAnchor,
    ::testing::Values(BrakeCase{"no_brake", {}, 11.5, false},
                      BrakeCase{"A11_A12", {12, 13}, 11.5, true},
                      BrakeCase{"A7_to_A12", {8, 9, 10, 11, 12, 13}, 11.5, true},
                      // Braked bridles over no canopy pull nothing: no brake line at all.
                      BrakeCase{"braked_over_no_canopy", {12, 13}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrakeAnchor, AReferenceLineOfNoLengthIsAFailure) {
    const CanopySteps steps = canopy_steps(kStartUpDimensions, start_up_model());
    std::array<std::int16_t, 16> flags{};
    flags[13] = 1;
    EXPECT_THROW(brake_span(steps.A, flags, 12, 0), RunFailure);
}

// A short row to hang: points 0 to 3 with steps of 10 cm; every point not yet placed is at -1.
struct Hung {
    std::array<double, 4> step{0, 10, 10, 10};
    std::array<double, 4> point_length{};
    std::array<std::int16_t, 4> flags{};
    std::array<float, 4> x{-1, -1, -1, -1};
    std::array<float, 4> y{-1, -1, -1, -1};
    PlanePoint anchor;

    RowWalk walk(int first = 1, int last = 2) {
        return place_row({first, last, step, point_length, flags, anchor}, x, y);
    }
    PlanePoint point(int k) const { return {x[static_cast<size_t>(k)], y[static_cast<size_t>(k)]}; }
    double from(PlanePoint centre, int k) const {
        return std::hypot(point(k).x - centre.x, point(k).y - centre.y);
    }
};

TEST(PlaceRow, EveryReachingLineHoldsItsPointAtItsLengthAndStep) {
    Hung row;
    row.point_length = {100, 100, 100, 0};
    const RowWalk walk = row.walk();
    ASSERT_FALSE(walk.failure.has_value());
    EXPECT_EQ(walk.placed, 2);
    // Point 0 on the base ray, 75° from +x.
    EXPECT_FLOAT_EQ(row.x[0], static_cast<float>(std::cos(kBaseAngle) * 100));
    EXPECT_FLOAT_EQ(row.y[0], static_cast<float>(std::sin(kBaseAngle) * 100));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(walk.reached[static_cast<size_t>(k - 1)]) << k;
        EXPECT_NEAR(row.from({0, 0}, k), 100, 1e-4) << k;
        EXPECT_NEAR(row.from(row.point(k - 1), k), 10, 1e-4) << k;
        // Of the two crossings, the one further along +x.
        EXPECT_GT(row.x[static_cast<size_t>(k)], row.x[static_cast<size_t>(k - 1)]) << k;
    }
}

TEST(PlaceRow, ALineThatCannotReachDropsItsPointStraightBelow) {
    Hung row;
    row.point_length = {100, 100, 50, 0};
    const RowWalk walk = row.walk();
    ASSERT_FALSE(walk.failure.has_value());
    EXPECT_EQ(walk.placed, 2);
    EXPECT_TRUE(walk.reached[0]);
    EXPECT_FALSE(walk.reached[1]);
    EXPECT_EQ(row.x[2], row.x[1]);
    EXPECT_FLOAT_EQ(row.y[2], row.y[1] - 10.0f);
}

TEST(PlaceRow, ABrakeLineHangsFromTheBrakeAnchor) {
    Hung row;
    row.point_length = {100, 100, 95, 0};
    row.flags = {0, 0, 1, 0};
    row.anchor = {3, -4};
    const RowWalk walk = row.walk();
    ASSERT_TRUE(walk.reached[1]);
    EXPECT_NEAR(row.from({3, -4}, 2), 95, 1e-4);
    EXPECT_NEAR(row.from({0, 0}, 1), 100, 1e-4);
}

TEST(PlaceRow, AFailureStopsTheWalkAndKeepsWhatWasPlaced) {
    Hung row;
    row.point_length = {100, 100, 100, 0};
    row.walk();  // where the points lie
    const float y1 = row.y[1];
    // The second bridle hangs from an anchor level with point 1: the circles' centres are level.
    row.flags = {0, 0, 1, 0};
    row.anchor = {50, static_cast<double>(y1)};
    row.x[2] = row.y[2] = -1;
    const RowWalk walk = row.walk();
    ASSERT_TRUE(walk.failure.has_value());
    EXPECT_STREQ(walk.failure->what(), "division by zero");
    EXPECT_EQ(walk.placed, 1);
    EXPECT_TRUE(walk.reached[0]);
    EXPECT_EQ(row.y[1], y1);
    EXPECT_EQ(row.x[2], -1);  // never placed
}

TEST(PlaceRow, RowAClosesTheNoseTriangleFirst) {
    Hung row;
    row.point_length = {100, 103, 106, 0};
    row.step = {0, 6, 6, 0};
    const RowWalk walk = row.walk(2, 2);
    ASSERT_FALSE(walk.failure.has_value());
    EXPECT_NEAR(row.from({0, 0}, 1), 103, 1e-4);
    EXPECT_NEAR(row.from(row.point(0), 1), 6, 1e-4);
    EXPECT_NEAR(row.from({0, 0}, 2), 106, 1e-4);

    // A first step longer than the two lines allow leaves no triangle: only point 0 is placed.
    Hung wide;
    wide.point_length = {1, 4, 7, 0};
    const RowWalk failed = wide.walk(2, 2);
    ASSERT_TRUE(failed.failure.has_value());
    EXPECT_STREQ(failed.failure->what(), "arc cosine outside -1..1");
    EXPECT_EQ(failed.placed, 0);
    EXPECT_NE(wide.x[0], -1);
    EXPECT_EQ(wide.x[1], -1);
}

// Six bridles on an arc of radius 100 around the bridle point, 10° apart.
struct LineCase {
    std::array<int, 6> flags;
    std::vector<int> paired;
};

class FindJunctions : public ::testing::TestWithParam<LineCase> {};

TEST_P(FindJunctions, PairsEqualNeighboursGreedily) {
    const LineCase& c = GetParam();
    RowResults<15, 10, 15, 9> r;
    std::array<double, 10> point_length{};
    std::array<double, 9> length_std{};
    for (int k = 1; k <= 6; ++k) {
        const double angle = (60 + 10 * k) * kPi / 180;
        r.profile_x[static_cast<size_t>(k)] = static_cast<float>(100 * std::cos(angle));
        r.profile_y[static_cast<size_t>(k)] = static_cast<float>(100 * std::sin(angle));
        r.brake_flag[static_cast<size_t>(k)] =
            static_cast<std::int16_t>(c.flags[static_cast<size_t>(k - 1)]);
        point_length[static_cast<size_t>(k)] = 100;
        length_std[static_cast<size_t>(k - 1)] = 150 + k;
    }
    find_junctions({1, 6, 88.5, point_length, length_std, {}}, r.view());

    ASSERT_EQ(r.junctions, static_cast<int>(c.paired.size()));
    EXPECT_EQ(r.brake_flag[7], 7);  // the end marker
    int p = 1;
    for (size_t j = 0; j < c.paired.size(); ++j) {
        ASSERT_EQ(r.junction_paired[j], c.paired[j]) << j;
        if (c.paired[j] == 0) {
            // A single bridle: its junction is its own point, its upper length all but P.
            EXPECT_EQ(r.junction_x[j], r.profile_x[static_cast<size_t>(p)]);
            EXPECT_DOUBLE_EQ(r.upper_length[static_cast<size_t>(p - 1)], 150 + p - 88.5);
            ++p;
            continue;
        }
        // A pair: the junction at P on the mean direction of the two lines, and each upper length
        // from the junction to its point.
        const double mean = (60 + 10 * p + 5) * kPi / 180;
        EXPECT_NEAR(r.junction_x[j], 88.5 * std::cos(mean), 1e-3) << j;
        EXPECT_NEAR(r.junction_y[j], 88.5 * std::sin(mean), 1e-3) << j;
        for (const int q : {p, p + 1}) {
            const double dx = double{r.profile_x[static_cast<size_t>(q)]} - r.junction_x[j];
            const double dy = double{r.profile_y[static_cast<size_t>(q)]} - r.junction_y[j];
            EXPECT_NEAR(r.upper_length[static_cast<size_t>(q - 1)], std::hypot(dx, dy), 1e-9);
        }
        p += 2;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, FindJunctions,
                         ::testing::Values(LineCase{{0, 0, 0, 1, 1, 1}, {1, 0, 1, 0}},
                                           LineCase{{0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0}},
                                           LineCase{{0, 0, 0, 0, 0, 0}, {1, 1, 1}},
                                           LineCase{{0, 0, 0, 0, 1, 1}, {1, 1, 1}},
                                           LineCase{{1, 0, 0, 0, 0, 1}, {0, 1, 1, 0}}));

TEST(FindJunctions, AFailureBeforeThePairingLeavesTheJunctionsAsTheyWere) {
    RowResults<15, 10, 15, 9> r;
    r.junctions = 3;
    r.profile_x[1] = 10;
    std::array<double, 10> point_length{};  // a line of no length: its direction is undefined
    std::array<double, 9> length_std{};
    EXPECT_THROW(find_junctions({1, 1, 88.5, point_length, length_std, {}}, r.view()), RunFailure);
    EXPECT_EQ(r.junctions, 3);
    EXPECT_EQ(r.brake_flag[2], 0);
}

// Row A of two bridles: point 1 straight above the bridle point, the chord from point 1 to
// point 3 at `degrees` above +x.
ProfileResults row_a_with_chord_at(double degrees) {
    ProfileResults r;
    const double a = degrees * kPi / 180;
    r.A.profile_x[1] = 0;
    r.A.profile_y[1] = 100;
    r.A.profile_x[2] = static_cast<float>(5 * std::cos(a));
    r.A.profile_y[2] = static_cast<float>(100 + 5 * std::sin(a));
    r.A.profile_x[3] = static_cast<float>(10 * std::cos(a));
    r.A.profile_y[3] = static_cast<float>(100 + 10 * std::sin(a));
    return r;
}

class AngleOfAttack : public ::testing::TestWithParam<double> {};

TEST_P(AngleOfAttack, IsTheChordsAngleToTheSquareOfTheMiddleLine) {
    const double degrees = GetParam();
    EXPECT_NEAR(angle_of_attack(row_a_with_chord_at(degrees), 2), degrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Phases, AngleOfAttack, ::testing::Values(0.0, 6.5, 30.0, 45.0, 90.0));

TEST(Thickness, AProfileOnItsChordHasNone) {
    const ProfileResults r = row_a_with_chord_at(0);
    EXPECT_EQ(thickness_ratio(r, 2), 0);
    EXPECT_EQ(thickness_text(thickness_ratio(r, 2), DecimalMark('.')), "0.0%");
}

TEST(Thickness, IsTheDeepestPointAlongItsLineOverTheChord) {
    // Chord from (0, 10) to (10, 10); point 2 at (5, 12) on its line from the bridle point meets
    // the chord at (25/6, 10).
    ProfileResults r;
    r.A.profile_x = {0, 0, 5, 7, 10};
    r.A.profile_y = {0, 10, 12, 10.5f, 10};
    EXPECT_NEAR(thickness_ratio(r, 3), std::hypot(5 - 25.0 / 6, 2) / 10, 1e-6);
}

TEST(Measures, TextsFollowTheMachinesMark) {
    EXPECT_EQ(aoa_text(6.54, DecimalMark(',')), "6,5°");
    EXPECT_EQ(aoa_text(6.54, DecimalMark('.')), "6.5°");
    EXPECT_EQ(thickness_text(0.1349, DecimalMark(',')), "13,5%");
}

}  // namespace
}  // namespace hxr4c

// The fit of a row's bridle lengths to a target profile, on small rows made by hand.

#include "profile/fit_lengths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "profile/row_placement.h"

namespace hxr4c {
namespace {

constexpr std::array<std::int16_t, 6> kNoBrakes{};

// A straight canopy from (10, 100) along (1, 0).
std::vector<PlanePoint> straight_target(int points, double spacing) {
    std::vector<PlanePoint> target;
    for (int k = 0; k < points; ++k) {
        target.push_back({10 + k * spacing, 100});
    }
    return target;
}

RowToFit row_of(std::span<const double> step, int last) {
    return {.first = 1,
            .last = last,
            .step = step,
            .brake_flag = kNoBrakes,
            .brake_anchor = {},
            .start = {10, 100}};
}

TEST(FitRow, FinerStepsLieAlongTheTarget) {
    // Three steps of 20 become five of 12.
    const std::vector<PlanePoint> target = straight_target(4, 20);
    const std::array<double, 6> step{0, 12, 12, 12, 12, 12};
    const RowFit fit = fit_row(row_of(step, 5), target);
    ASSERT_EQ(fit.problem, FitProblem::none);
    ASSERT_EQ(fit.lengths.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + 12 * (i + 1);
        EXPECT_NEAR(fit.lengths[static_cast<size_t>(i)], std::round(std::hypot(x, 100) * 100) / 100,
                    1e-9)
            << i;
    }
}

// A profile the solver hung from lengths in hundredths gives those lengths back.
TEST(FitRow, TheSolversOwnProfileGivesItsLengthsBack) {
    const std::array<double, 6> step{0, 15, 15, 15, 15, 0};
    const std::array<double, 6> lengths{std::hypot(10, 100), 101.5, 103.25, 104.9, 106.8, 0};
    std::array<float, 6> x{};
    std::array<float, 6> y{};
    const RowWalk walk = place_row({.first = 1,
                                    .last = 4,
                                    .step = step,
                                    .point_length = lengths,
                                    .brake_flag = kNoBrakes,
                                    .brake_anchor = {}},
                                   x, y);
    ASSERT_FALSE(walk.failure);
    std::vector<PlanePoint> target;
    for (size_t k = 0; k < 5; ++k) {
        target.push_back({x[k], y[k]});
    }
    RowToFit row = row_of(step, 4);
    row.start = target[0];
    const RowFit fit = fit_row(row, target);
    ASSERT_EQ(fit.problem, FitProblem::none);
    ASSERT_EQ(fit.lengths.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(fit.lengths[i], lengths[i + 1], 0.0051) << i;
    }
    EXPECT_LT(largest_gap(target, target), 1e-12);
}

// A brake line starts at the brake anchor: its length is measured from there.
TEST(FitRow, ABrakeLineIsMeasuredFromTheBrakeAnchor) {
    const std::vector<PlanePoint> target = straight_target(3, 20);
    const std::array<double, 6> step{0, 20, 20, 0, 0, 0};
    const std::array<std::int16_t, 6> flags{0, 0, 1, 0, 0, 0};
    RowToFit row = row_of(step, 2);
    row.brake_flag = flags;
    row.brake_anchor = {-5, 3};
    const RowFit fit = fit_row(row, target);
    ASSERT_EQ(fit.problem, FitProblem::none);
    EXPECT_NEAR(fit.lengths[1], std::round(std::hypot(50 + 5, 100 - 3) * 100) / 100, 1e-9);
}

TEST(FitRow, ATargetTooShortForTheStepsIsSaid) {
    // 40 cm of canopy and a little more at its end cannot take three steps of 20.
    const std::vector<PlanePoint> target = straight_target(3, 20);
    const std::array<double, 6> step{0, 20, 20, 20, 0, 0};
    const RowFit fit = fit_row(row_of(step, 3), target);
    EXPECT_EQ(fit.problem, FitProblem::too_short);
    EXPECT_EQ(fit.bridle, 2);
    EXPECT_TRUE(fit.lengths.empty());
}

TEST(FitRow, TheGapIsThePointsDistanceFromTheTarget) {
    const std::vector<PlanePoint> target = straight_target(3, 20);
    const std::vector<PlanePoint> profile{{10, 100}, {25, 100.3}, {45, 99.2}};
    EXPECT_NEAR(largest_gap(profile, target), 0.8, 1e-12);
}

}  // namespace
}  // namespace hxr4c

/*
 * Tests the plane-geometry helpers: which crossing of two circles is returned, the fallback when
 * circles miss, line crossings and arc cosine, and the inputs each one rejects with a RunFailure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "profile/geometry.h"
#include "wing_model/checked_math.h"
#include "wing_model/run_failure.h"

namespace hxr4c {
namespace {

TEST(Geometry, CircleIntersectionTakesTheCrossingWithTheLargerX) {
    // Circles about (0, 10) with radius 5 and (0, 0) with radius 10: subtracting their equations
    // gives y = 8.75, so x squared is 100 - 76.5625 = 23.4375 and the positive root is kept.
    const CircleCrossing c = circle_intersection(0, 10, 5, 0, 0, 10);
    EXPECT_TRUE(c.found);
    EXPECT_NEAR(c.x, std::sqrt(23.4375), 1e-12);
    EXPECT_NEAR(c.y, 8.75, 1e-12);
}

TEST(Geometry, CirclesThatDoNotMeetGiveThePointStraightBelow) {
    // Radii 1 and 5 around centres 10 apart never meet; the result is one radius below the first
    // centre, (0, 10 - 1).
    const CircleCrossing c = circle_intersection(0, 10, 1, 0, 0, 5);
    EXPECT_FALSE(c.found);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 9);
}

TEST(Geometry, LineIntersection) {
    const PlanePoint p = line_intersection(0, 0, 10, 10, 0, 10, 10, 0);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.y, 5, 1e-12);
}

TEST(Geometry, ArcCos) {
    EXPECT_EQ(arc_cos(1), 0.0);
    EXPECT_DOUBLE_EQ(arc_cos(0), 2 * std::atan(1.0));
    EXPECT_DOUBLE_EQ(arc_cos(-1), 4 * std::atan(1.0));
    EXPECT_NEAR(arc_cos(0.5), std::acos(0.5), 1e-15);
}

TEST(Geometry, UndefinedCasesAreRunFailures) {
    EXPECT_THROW(circle_intersection(0, 5, 3, 4, 5, 3), RunFailure);      // level centres
    EXPECT_THROW(line_intersection(1, 0, 1, 5, 0, 0, 3, 3), RunFailure);  // vertical line
    EXPECT_THROW(line_intersection(0, 0, 1, 1, 0, 1, 1, 2), RunFailure);  // parallel lines
    // Even a value just past 1 throws.
    EXPECT_THROW(arc_cos(1.0000001), RunFailure);
    EXPECT_THROW(arc_cos(-1.5), RunFailure);
    EXPECT_THROW(arc_cos(std::nan("")), RunFailure);
    EXPECT_THROW(circle_intersection(0, 1e200, 1e200, 0, -1e200, 1e200), RunFailure);  // overflow
    EXPECT_THROW(to_single(1e39), RunFailure);
}

}  // namespace
}  // namespace hxr4c

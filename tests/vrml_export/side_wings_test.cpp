// The side wings of the start-up kite, built in the side frame (cm): where the sections lie
// along row A, where each starts and ends, the shape of the C sections, the tip, the top wing
// and the patches between the B and C wings.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "vrml_export/model_failure.h"
#include "vrml_export/model_inputs.h"
#include "vrml_export/patches.h"
#include "vrml_export/side_wings.h"
#include "vrml_export/top_wing.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {
namespace {

double distance(const Point3& a, const Point3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

void expect_same_point(const Point3& a, const Point3& b, const std::string& what,
                       double tolerance = 1e-9) {
    EXPECT_LE(distance(a, b), tolerance)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}

// A point of the row A profile interpolated at a chord position, in the side frame: the plane
// of the profile is x = 0, with the profile's x running against z.
Point3 on_panel_edge(const ModelInputs& in, double chord_position) {
    const PanelEdgePoint edge = panel_edge_at(in, chord_position);
    return {0, edge.root.y, -edge.root.x};
}

// Built once for the start-up kite in standard bridling.
struct StartUpWings : testing::Test {
    StartUpWings()
        : in(read_model_inputs(s.kite(), s.calc.results())),
          arc(panel_arc(in.B)),
          c_wing(build_C_wing(in, arc)),
          b_wing(build_B_wing(in, c_wing)) {}
    Started s;
    ModelInputs in;
    PanelArc arc;
    CWing c_wing;
    BWing b_wing;
};

TEST_F(StartUpWings, PlacesTheSectionsAlongRowA) {
    EXPECT_NEAR(c_wing.first_position_cm, 38.2314, 1e-4);
    const double b_positions_cm[] = {4.2635, 20.5269, 36.7904, 53.0538, 69.3173, 85.5807};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(b_wing.chord_position[i] * in.A_A, b_positions_cm[i], 1e-4) << i;
    }
    // Rows 0 to 2 start on the panel's edge; row 3 is the first on the C line.
    EXPECT_EQ(b_wing.last_first_part, 2);
    EXPECT_EQ(b_wing.rows, 16);
}

TEST_F(StartUpWings, CSectionsRunFromThePanelEdgeToTheirBridlesOnOneAngle) {
    const double angle = in.C / arc.radius;
    for (int i = 0; i < in.C_bridles; ++i) {
        const std::string what = "C section " + std::to_string(i);
        expect_same_point(c_wing.grid.at(i, 0), on_panel_edge(in, c_wing.chord_position[i]), what);
        // The last station is the attachment point, held at the bridle's length.
        const Point3& attach = c_wing.attach[static_cast<size_t>(i)];
        expect_same_point(c_wing.grid.at(i, 20), attach, what);
        EXPECT_NEAR(distance(attach, {}), bridle_reach(in, Row::C, i + 1), 1e-9) << what;

        // An arc of 20 equal steps turns by 19/20 of its angle from its first step to its
        // last; each step is a chord 2ρ sin(angle/40), and ρ grows with the section's width.
        const Point3 first{c_wing.grid.at(i, 1).x - c_wing.grid.at(i, 0).x,
                           c_wing.grid.at(i, 1).y - c_wing.grid.at(i, 0).y,
                           c_wing.grid.at(i, 1).z - c_wing.grid.at(i, 0).z};
        const Point3 last{c_wing.grid.at(i, 20).x - c_wing.grid.at(i, 19).x,
                          c_wing.grid.at(i, 20).y - c_wing.grid.at(i, 19).y,
                          c_wing.grid.at(i, 20).z - c_wing.grid.at(i, 19).z};
        const double step = distance(first, {});
        const double turned = std::acos((first.x * last.x + first.y * last.y + first.z * last.z) /
                                        (step * distance(last, {})));
        EXPECT_NEAR(turned, angle * 19 / 20, 1e-9) << what;
        const double width = in.C - (in.C_bridles - 1 - i) * in.C_C * std::sin(kPi / 8);
        EXPECT_NEAR(step / (2 * std::sin(angle / 40)), arc.radius * width / in.C, 1e-9) << what;
    }
}

TEST_F(StartUpWings, BSectionsStartOnThePanelEdgeOrOnTheCLineAndEndAtTheirBridles) {
    for (int i = 0; i < in.B_bridles; ++i) {
        const std::string what = "B section " + std::to_string(i);
        const bool on_edge = i <= b_wing.last_first_part;
        const double position = b_wing.chord_position[static_cast<size_t>(i)];
        const Point3& start = b_wing.grid.at(i, 0);
        if (on_edge) {
            expect_same_point(start, on_panel_edge(in, position), what);
        } else {
            const CLinePoint root = c_line_at(in, c_wing, position);
            EXPECT_NEAR(start.x, root.x, 1e-9) << what;
            EXPECT_NEAR(std::hypot(start.y, start.z), root.radius, 1e-9) << what;
        }
        const Point3& attach = b_wing.attach[static_cast<size_t>(i)];
        expect_same_point(b_wing.grid.at(i, on_edge ? 40 : 20), attach, what, 1e-7);
        EXPECT_NEAR(distance(attach, {}), bridle_reach(in, Row::B, i + 1), 1e-9) << what;
    }
}

TEST_F(StartUpWings, TheTipClosesAtTheLastCBridle) {
    for (int r = 0; r < 9; ++r) {
        const Point3& start = b_wing.grid.at(in.B_bridles + r, 0);
        const double position =
            (in.F / std::sqrt(2.0) - in.H + (r + 1) * (in.A - in.F / std::sqrt(2.0)) / 10) / in.A_A;
        EXPECT_NEAR(start.x, c_line_at(in, c_wing, position).x, 1e-9) << "tip row " << r;
    }
    for (int j = 0; j <= 20; ++j) {
        expect_same_point(b_wing.grid.at(in.B_bridles + 9, j), c_wing.attach[5], "tip", 0);
    }
}

TEST_F(StartUpWings, TheTopWingRunsFromTheFirstBSectionRoundTheNose) {
    const FaceSet top = top_wing(in, b_wing);
    ASSERT_EQ(top.points.size(), 22u * 41);
    for (int j = 0; j <= 40; ++j) {
        const WorldPoint& p = top.points[static_cast<size_t>(j)];
        expect_same_point({p.x * 100, p.y * 100, p.z * 100}, b_wing.grid.at(0, j), "row 0", 1e-9);
    }
    // Row 1 starts at row A point 2; rows 2 to 21 each lie at one depth.
    const WorldPoint& root = top.points[41];
    const ConstRowView a = std::as_const(in.results).row(Row::A);
    EXPECT_NEAR(root.x, 0, 1e-12);
    EXPECT_NEAR(root.y, a.profile_y[2] / 100.0, 1e-12);
    EXPECT_NEAR(root.z, -a.profile_x[2] / 100.0, 1e-12);
    for (size_t row = 2; row < 22; ++row) {
        for (size_t j = 1; j <= 40; ++j) {
            EXPECT_EQ(top.points[row * 41 + j].z, top.points[row * 41].z) << row;
        }
    }
}

// A section whose root would lie past row A's last point in use stops the model, even where
// the profile's arrays still hold points of an earlier, longer row A.
TEST_F(StartUpWings, ASectionPastRowAStopsTheModel) {
    ModelInputs shorter = in;
    shorter.A_bridles = 10;
    try {
        build_C_wing(shorter, arc);
        ADD_FAILURE() << "a C wing past row A was built";
    } catch (const ModelFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "the wing section of C bridle 5 would start beyond the last A bridle");
    }
}

// The patches follow the B sections that start on the C line: two or more of them, one, or none
// (then the second patch closes at the first C attachment point with no area).
struct PatchCase {
    const char* name;
    double C_C_cm;  // moves the first C position along row A
    int sections_on_c_line;
};

class Patching : public testing::TestWithParam<PatchCase> {};

TEST_P(Patching, JoinsTheBWingToTheCWing) {
    Started s;
    ModelInputs in = read_model_inputs(s.kite(), s.calc.results());
    in.C_C = GetParam().C_C_cm;
    const PanelArc arc = panel_arc(in.B);
    const CWing c_wing = build_C_wing(in, arc);
    const BWing b_wing = build_B_wing(in, c_wing);
    const int m = b_wing.last_first_part;
    ASSERT_EQ(in.B_bridles - 1 - m, GetParam().sections_on_c_line);

    const Patches both = patches(in, c_wing, b_wing);
    ASSERT_EQ(both.first.points.size(), 82u);
    ASSERT_EQ(both.first.quads.size(), 40u);
    ASSERT_EQ(both.second.points.size(), 42u);
    ASSERT_EQ(both.second.quads.size(), 20u);
    const auto cm = [](const WorldPoint& p) { return Point3{p.x * 100, p.y * 100, p.z * 100}; };
    const auto first = [&](int row, int j) {
        return cm(both.first.points[static_cast<size_t>(row * 41 + j)]);
    };
    // The first patch: the last section on the panel's edge, then C section 0 continued.
    for (int j = 0; j <= 40; ++j) {
        expect_same_point(first(0, j), b_wing.grid.at(m, j), "row 0", 1e-9);
    }
    for (int j = 0; j <= 20; ++j) {
        expect_same_point(first(1, j), c_wing.grid.at(0, j), "row 1", 1e-9);
    }

    // Beyond station 20 row 1 follows the B sections on the C line, interpolated at the chord
    // position of C section 0.
    const double c1 = c_wing.chord_position[0];
    const auto at_c1 = [&](const Point3& lower, const Point3& upper, double c_lower,
                           double c_upper) {
        const double t = (c1 - c_lower) / (c_upper - c_lower);
        return Point3{lower.x + (upper.x - lower.x) * t, lower.y + (upper.y - lower.y) * t,
                      lower.z + (upper.z - lower.z) * t};
    };
    const auto position = [&](int row) { return b_wing.chord_position[static_cast<size_t>(row)]; };
    for (int j = 21; j <= 40; ++j) {
        Point3 expected = c_wing.attach[0];
        if (GetParam().sections_on_c_line >= 1) {
            // Station j of the first section on the C line is its station j - 20.
            const Point3 i20 = at_c1(b_wing.grid.at(m, j), b_wing.grid.at(m + 1, j - 20),
                                     position(m), position(m + 1));
            expected = i20;
            if (GetParam().sections_on_c_line >= 2) {
                const Point3 i32 =
                    at_c1(b_wing.grid.at(m + 1, j - 20), b_wing.grid.at(m + 2, j - 20),
                          position(m + 1), position(m + 2));
                expected = {(i32.x * (40 - j) + i20.x * (j - 20)) / 20,
                            (i32.y * (40 - j) + i20.y * (j - 20)) / 20,
                            (i32.z * (40 - j) + i20.z * (j - 20)) / 20};
            }
        }
        expect_same_point(first(1, j), expected, "row 1 station " + std::to_string(j), 1e-9);
    }

    // The second patch: stations 20 … 40 of row 1 and of the first section on the C line.
    for (int j = 0; j <= 20; ++j) {
        expect_same_point(cm(both.second.points[static_cast<size_t>(j)]), first(1, 20 + j),
                          "second patch row 0", 1e-9);
        const Point3 outer =
            GetParam().sections_on_c_line == 0 ? c_wing.attach[0] : b_wing.grid.at(m + 1, j);
        expect_same_point(cm(both.second.points[static_cast<size_t>(21 + j)]), outer,
                          "second patch row 1", 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(SectionsOnTheCLine, Patching,
                         testing::Values(PatchCase{"start_up", 19, 3}, PatchCase{"one", 10, 1},
                                         PatchCase{"none", 8.5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hxr4c::test

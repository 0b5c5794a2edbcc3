// The bridle lines of the 3D model: one line per bridle in standard bridling; in cascade
// bridling a joined pair gives its primary and two bridles, a single bridle one line; the first A
// bridle runs to the leading edge beside the panel.

#include <gtest/gtest.h>

#include <cmath>

#include "dimension_file/file_text.h"
#include "vrml_export/world_kites.h"
#include "vrml_export/world_text.h"

namespace hxr4c::test {
namespace {

using Point = std::array<double, 3>;

double distance(const Point& a, const Point& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Canopy point k of row A and the anchor of its line, in metres.
Point row_A_point(const ProfileResults& r, int k) {
    return {0, r.A.profile_y[static_cast<size_t>(k)] / 100.0,
            -r.A.profile_x[static_cast<size_t>(k)] / 100.0};
}
Point anchor(const ProfileResults& r, int flag) {
    return {0, flag * r.brake_anchor_y / 100, -flag * r.brake_anchor_x / 100};
}

void expect_near(const Point& written, const Point& expected, const std::string& what) {
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(written[i], expected[i], 1e-6 * (1 + std::fabs(expected[i]))) << what;
    }
}

// Lines a row's cascade gives: three for a joined pair, one for a single bridle.
size_t cascade_lines(const ConstRowView& row) {
    size_t lines = 0;
    for (int m = 0; m < row.junctions; ++m) {
        lines += row.junction_paired[static_cast<size_t>(m)] == 1 ? 3 : 1;
    }
    return lines;
}

TEST(RowLines, StandardBridlingDrawsEachBridleFromItsAnchorToTheCanopy) {
    Started s;
    const ParsedWorld world = parse_world(world_of(s));
    const ProfileResults& r = s.calc.results();
    const WorldBlock& left = world.blocks[2];
    const WorldBlock& right = world.blocks[3];
    ASSERT_EQ(left.points.size(), 24u);
    ASSERT_EQ(right.points.size(), 24u);
    for (int k = 2; k <= 13; ++k) {
        const size_t line = static_cast<size_t>(k - 2);
        expect_near(left.points[2 * line], anchor(r, r.A.brake_flag[static_cast<size_t>(k)]),
                    "anchor of A bridle " + std::to_string(k - 2));
        if (k > 2) {
            expect_near(left.points[2 * line + 1], row_A_point(r, k), "A point");
            EXPECT_EQ(left.point_lines[2 * line + 1], right.point_lines[2 * line + 1]);
        }
    }
    // The braked bridles 10 and 11 start at the brake anchor, the others at the bridle point.
    EXPECT_NE(left.points[20][1], 0.0);
    EXPECT_EQ(left.points[18], (Point{0, 0, 0}));

    // The first bridle ends at the leading edge, T inside either edge of the panel.
    const double T = 0.06;
    expect_near(left.points[1], {-T, r.A.profile_y[0] / 100.0, -r.A.profile_x[0] / 100.0}, "nose");
    expect_near(right.points[1], {T, r.A.profile_y[0] / 100.0, -r.A.profile_x[0] / 100.0}, "nose");

    // Rows C and B: one line per bridle, from the bridle point (no brake on these rows here but
    // for C bridles 5 and 6, whose anchor is the brake anchor).
    EXPECT_EQ(world.blocks[4].points.size(), 12u);
    EXPECT_EQ(world.blocks[6].points.size(), 12u);
}

TEST(RowLines, CascadeBridlingJoinsPairsUnderTheirPrimaries) {
    Started s;
    // Bridle 6 of row C loses its brake (the boxes are locked in cascade bridling): C bridles 5
    // and 6 no longer pair.
    ASSERT_TRUE(s.calc.click({CheckName::Check_brake_C, 5}));
    use_bridling(s, Bridling::cascade);
    const ParsedWorld world = parse_world(world_of(s));
    const ProfileResults& r = s.calc.results();

    const struct {
        size_t block;
        Row row;
        double primary_cm;
    } rows[] = {{2, Row::A, 88.5}, {4, Row::C, 88.5}, {6, Row::B, 88.5}};
    for (const auto& [block, row, primary_cm] : rows) {
        const WorldBlock& lines = world.blocks[block];
        const ConstRowView view = r.row(row);
        ASSERT_EQ(lines.points.size(), 2 * cascade_lines(view)) << row_letter(row);
        size_t p = 0;
        for (int m = 0; m < view.junctions; ++m) {
            if (view.junction_paired[static_cast<size_t>(m)] == 1) {
                // Anchor to junction, then junction to each of the two canopy ends.
                const Point& from = lines.points[p];
                const Point& junction = lines.points[p + 1];
                EXPECT_NEAR(distance(from, junction), primary_cm / 100, 1e-6) << row_letter(row);
                EXPECT_EQ(lines.points[p + 2], junction);
                EXPECT_EQ(lines.points[p + 4], junction);
                p += 6;
            } else {
                p += 2;
            }
        }
    }
    EXPECT_EQ(cascade_lines(r.C.view()), 8u);  // pairs (1, 2), (3, 4); singles 5 and 6

    // The first A pair: its second line ends at the leading edge instead of point 2.
    const WorldBlock& left = world.blocks[2];
    expect_near(left.points[3], {-0.06, r.A.profile_y[0] / 100.0, -r.A.profile_x[0] / 100.0},
                "nose");
    expect_near(left.points[5], row_A_point(r, 3), "A point 3");
}

// When the first A bridle is single in cascade bridling, it is still its own end that moves to
// the leading edge, not an end of the second bridle's line.
TEST(RowLines, ASingleFirstBridleRunsToTheLeadingEdge) {
    Started s;
    std::vector<std::string> lines = crlf_lines(exported(s.calc));
    bool changed = false;
    for (std::string& line : lines) {
        if (line.rfind("A1 =", 0) == 0 || line.rfind("A secondary1 =", 0) == 0) {
            line.back() = '1';
            changed = true;
        }
    }
    ASSERT_TRUE(changed);
    ASSERT_TRUE(read_into(s.calc, join_crlf(lines)).messages.empty());
    use_bridling(s, Bridling::cascade);
    const ProfileResults& r = s.calc.results();
    ASSERT_EQ(r.A.brake_flag[2], 1);
    ASSERT_EQ(r.A.junction_paired[0], 0);

    // Lines: anchor to the leading edge, then the pair (3, 4): anchor, junction, junction to
    // point 3, junction to point 4.
    const ParsedWorld world = parse_world(world_of(s));
    const WorldBlock& left = world.blocks[2];
    expect_near(left.points[1], {-0.06, r.A.profile_y[0] / 100.0, -r.A.profile_x[0] / 100.0},
                "nose");
    EXPECT_EQ(left.points[3], left.points[4]);
    expect_near(left.points[5], row_A_point(r, 3), "A point 3");
    expect_near(left.points[7], row_A_point(r, 4), "A point 4");
}

}  // namespace
}  // namespace hxr4c::test

// The numbers a builder checks with a tape before cutting: the tab marks stand where the solver
// puts the bridle points, the edges sewn together are equally long, the centre panel is the 3D
// model's, and the allowances are the same millimetres whatever the kite's size.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pattern/outline_offset.h"
#include "pattern/pattern_drawing.h"
#include "pattern/pattern_kites.h"
#include "vrml_export/kite_world.h"

namespace hxr4c::test {
namespace {

constexpr double kTapeMm = 0.5;

class TapeMeasure : public PatternOfKite {};

ConstRowView row_of(const ProfileResults& r, Row row) {
    return row == Row::A ? r.A.view() : row == Row::B ? r.B.view() : r.C.view();
}

// The canopy distance from each row's point 0 to each of its bridle points, mm, measured on the
// points the solver placed: every one lies its step away from the one before.
std::vector<double> solver_distances_mm(const Started& s, Row row) {
    const ConstRowView r = row_of(s.calc.results(), row);
    const int first = row == Row::A ? 2 : 1;
    const int last = s.calc.kite().model.bridles(row) + first - 1;
    std::vector<double> out;
    double along = 0;
    for (int k = 1; k <= last; ++k) {
        const auto i = static_cast<size_t>(k);
        along += std::hypot(double(r.profile_x[i]) - double(r.profile_x[i - 1]),
                            double(r.profile_y[i]) - double(r.profile_y[i - 1]));
        if (k >= first) {
            out.push_back(along * 10);
        }
    }
    return out;
}

// The tabs of one row on a piece, in order from the nose, those of row A on one edge only.
std::vector<Point2> tabs_of(const Piece& piece, char row, double edge_x = NAN) {
    std::vector<Point2> out;
    for (const TabMark& tab : piece.tabs) {
        if (tab.line.front() == row && (std::isnan(edge_x) || std::abs(tab.at.x - edge_x) < 1e-6)) {
            out.push_back(tab.at);
        }
    }
    return out;
}

void expect_spaced_as_solver(const std::vector<Point2>& tabs, Point2 nose,
                             const std::vector<double>& solver, const std::string& what) {
    ASSERT_EQ(tabs.size(), solver.size()) << what;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const double pattern_step = distance(i == 0 ? nose : tabs[i - 1], tabs[i]);
        const double solver_step = i == 0 ? solver[0] : solver[i] - solver[i - 1];
        EXPECT_NEAR(pattern_step, solver_step, kTapeMm) << what << " bridle " << i + 1;
    }
}

// The tabs of one line on a piece.
std::vector<Point2> tabs_named(const Piece& piece, const std::string& line) {
    std::vector<Point2> out;
    for (const TabMark& tab : piece.tabs) {
        if (tab.line == line) {
            out.push_back(tab.at);
        }
    }
    return out;
}

TEST_P(TapeMeasure, TabMarksStandAtTheSolversCanopyDistances) {
    const Piece& panel = piece_named(pattern, "centre panel");
    const Piece& wing = piece_named(pattern, "side wing");
    // The first A bridle is tied at the nose T in from each side edge, where the 3D model ties it
    // and its length holds canopy point 0; never on the side seam.
    const double T = s.kite().number(FieldName::T) * 10;
    const std::vector<Point2> a1 = tabs_named(panel, "A1");
    ASSERT_EQ(a1.size(), 2u);
    EXPECT_NEAR(distance(a1[0], panel.sew[3]), T, 1e-6);
    EXPECT_NEAR(distance(a1[1], panel.sew[2]), T, 1e-6);
    for (const Point2 tab : a1) {
        EXPECT_NEAR(tab.y, panel.sew[3].y, 1e-6) << "A1 off the nose edge";
    }
    // The rest of row A down both side edges at the solver's distances from the nose: those from
    // point 0 to each bridle point, the first of which (point 2, H down) carries no tab.
    std::vector<double> seam = solver_distances_mm(s, Row::A);
    seam.erase(seam.begin());
    const auto side_tabs = [&](double edge_x) {
        std::vector<Point2> tabs = tabs_of(panel, 'A', edge_x);
        std::erase_if(tabs, [&](Point2 p) { return std::abs(p.y - panel.sew[3].y) < 1e-6; });
        return tabs;
    };
    const std::vector<Point2> left = side_tabs(panel.sew[3].x);
    const std::vector<Point2> right = side_tabs(panel.sew[2].x);
    ASSERT_EQ(left.size(), seam.size());
    ASSERT_EQ(right.size(), seam.size());
    for (size_t i = 0; i < seam.size(); ++i) {
        EXPECT_NEAR(distance(panel.sew[3], left[i]), seam[i], kTapeMm) << "left A" << i + 2;
        EXPECT_NEAR(distance(panel.sew[2], right[i]), seam[i], kTapeMm) << "right A" << i + 2;
    }
    expect_spaced_as_solver(tabs_of(wing, 'B'), wing.sew[3], solver_distances_mm(s, Row::B),
                            "row B");
    expect_spaced_as_solver(tabs_of(wing, 'C'), wing.sew[3], solver_distances_mm(s, Row::C),
                            "row C");
    for (const Point2 tab : tabs_of(panel, 'A')) {
        EXPECT_LT(distance_to_outline(tab, panel.sew), 1e-6) << "row A off the panel's edge";
    }
    for (const Point2 tab : tabs_of(wing, 'B')) {
        EXPECT_LT(distance_to_outline(tab, wing.sew), 1e-6) << "row B off the wing's edge";
    }
    for (const Point2 tab : tabs_of(wing, 'C')) {
        EXPECT_TRUE(lies_inside(wing.sew, tab, 1)) << "row C outside the wing";
    }
}

TEST_P(TapeMeasure, EdgesSewnTogetherAreEquallyLongWithMatchingNotches) {
    const Piece& panel = piece_named(pattern, "centre panel");
    const Piece& wing = piece_named(pattern, "side wing");
    const double wing_root = distance(wing.sew[3], wing.sew[0]);
    EXPECT_NEAR(distance(panel.sew[3], panel.sew[0]), wing_root, kTapeMm);
    EXPECT_NEAR(distance(panel.sew[2], panel.sew[1]), wing_root, kTapeMm);
    // The notches of the seam at the same distances from the nose on both pieces.
    std::vector<double> on_panel;
    std::vector<double> on_wing;
    for (const Notch& n : panel.notches) {
        if (std::abs(n.at.x - panel.sew[3].x) < 1e-6) {
            on_panel.push_back(distance(panel.sew[3], n.at));
        }
    }
    for (const Notch& n : wing.notches) {
        on_wing.push_back(distance(wing.sew[3], n.at));
    }
    ASSERT_EQ(on_panel.size(), on_wing.size());
    ASSERT_FALSE(on_panel.empty());
    for (size_t i = 0; i < on_panel.size(); ++i) {
        EXPECT_NEAR(on_panel[i], on_wing[i], kTapeMm) << "notch " << i;
    }
    // A notch is snipped from the cut edge in toward the seam, so that it shows once cut: it
    // starts on the cut line and stops short of the sewn line.
    for (const Piece* piece : {&panel, &wing}) {
        for (const Notch& n : piece->notches) {
            const Segment snip = notch_snip(n);
            EXPECT_LT(distance_to_outline(snip.from, piece->cut), 0.01) << piece->name;
            EXPECT_NEAR(distance(snip.from, snip.to), kNotchMm, 1e-6) << piece->name;
            EXPECT_GE(distance_to_outline(snip.to, piece->sew),
                      CanopyAllowances{}.seam_mm / 2 - 0.01)
                << piece->name;
            EXPECT_TRUE(lies_inside(piece->cut, snip.to, 0)) << piece->name;
            EXPECT_FALSE(lies_inside(piece->sew, snip.to, 0)) << piece->name;
        }
    }
}

double polyline_mm(const std::vector<WorldPoint>& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += std::sqrt(std::pow(points[i].x - points[i - 1].x, 2) +
                            std::pow(points[i].y - points[i - 1].y, 2) +
                            std::pow(points[i].z - points[i - 1].z, 2));
    }
    return length * 1000;
}

TEST_P(TapeMeasure, CentrePanelIsThe3DModelsPanel) {
    const KiteWorld world = build_kite_world(read_model_inputs(s.kite(), s.calc.results()));
    const Piece& panel = piece_named(pattern, "centre panel");
    const auto& body = world.main_body.points;  // rows of 21 stations, metres
    const size_t rows = body.size() / 21;
    // Across the panel: the arc of each row; along its edge: the nose's half circle of arc H,
    // then the edge from the first A bridle to the last.
    for (size_t r = 0; r < rows; ++r) {
        const std::vector<WorldPoint> across(body.begin() + long(r * 21),
                                             body.begin() + long(r * 21 + 21));
        EXPECT_NEAR(distance(panel.sew[0], panel.sew[1]) / polyline_mm(across), 1, 0.005) << r;
    }
    std::vector<WorldPoint> edge;
    for (size_t r = 0; r < rows; ++r) {
        edge.push_back(body[r * 21]);
    }
    const double nose_mm = s.kite().number(FieldName::H) * 10;
    EXPECT_NEAR(distance(panel.sew[3], panel.sew[0]) / (nose_mm + polyline_mm(edge)), 1, 0.005);
}

TEST_P(TapeMeasure, AllowancesAreTheSameMillimetresAtEverySize) {
    const CanopyAllowances defaults;
    for (const Piece& piece : pattern.pieces) {
        ASSERT_EQ(piece.edge_kinds.size(), piece.sew.size());
        for (size_t i = 0; i < piece.sew.size(); ++i) {
            const Point2 a = piece.sew[i];
            const Point2 b = piece.sew[(i + 1) % piece.sew.size()];
            const Point2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
            EXPECT_NEAR(distance_to_outline(middle, piece.cut), defaults.of(piece.edge_kinds[i]),
                        0.01)
                << piece.name << " edge " << i;
            EXPECT_TRUE(lies_inside(piece.cut, a, defaults.seam_mm - 0.01))
                << piece.name << " corner " << i;
        }
        EXPECT_FALSE(crosses_itself(piece.cut)) << piece.name;
    }
    EXPECT_FALSE(outlines_overlap(pattern.pieces[0].cut, pattern.pieces[1].cut));
}

const SizedKite kSizedKites[] = {
    {"", Bridling::standard},    {"", Bridling::cascade},     {"69", Bridling::standard},
    {"69", Bridling::cascade},   {"200", Bridling::standard}, {"200", Bridling::cascade},
    {"276", Bridling::standard}, {"276", Bridling::cascade},
};

INSTANTIATE_TEST_SUITE_P(Sizes, TapeMeasure, testing::ValuesIn(kSizedKites),
                         [](const testing::TestParamInfo<SizedKite>& info) {
                             return name_of(info.param);
                         });

}  // namespace
}  // namespace hxr4c::test

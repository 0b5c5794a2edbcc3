// Fitting the bridle lengths of rows B and C to the profile they had: a new count or spacing
// gives lengths that hang the row as before, within a millimetre, with nothing red.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "profile/measures.h"
#include "profile/row_geometry.h"
#include "support/fixtures.h"
#include "wing_model/bridle_rows.h"

namespace hxr4c::test {
namespace {

std::vector<PlanePoint> row_profile(const Calculator& calc, Row row) {
    std::vector<PlanePoint> points;
    for (int k = 0; k <= last_point(calc.kite().model, row); ++k) {
        points.push_back(profile_point(calc.results().row(row), k));
    }
    return points;
}

// The distance of p from the polyline through `line`, its last segment carried on beyond its
// end: finer steps may end the row a little past the old last point, on the same line.
double distance_from(const std::vector<PlanePoint>& line, PlanePoint p) {
    double best = INFINITY;
    for (size_t j = 0; j + 1 < line.size(); ++j) {
        const PlanePoint a = line[j];
        const PlanePoint d{line[j + 1].x - a.x, line[j + 1].y - a.y};
        const double dd = d.x * d.x + d.y * d.y;
        double u = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / dd;
        u = std::max(u, 0.0);
        if (j + 2 < line.size()) {
            u = std::min(u, 1.0);
        }
        best = std::min(best, std::hypot(p.x - a.x - u * d.x, p.y - a.y - u * d.y));
    }
    return best;
}

double largest_gap_from(const std::vector<PlanePoint>& target,
                        const std::vector<PlanePoint>& profile) {
    double gap = 0;
    for (const PlanePoint p : profile) {
        gap = std::max(gap, distance_from(target, p));
    }
    return gap;
}

std::vector<std::string> red_bridles(Calculator& calc) {
    std::vector<std::string> red;
    for (const Row row : kRows) {
        for (int i = 0; i < calc.kite().model.bridles(row); ++i) {
            if (calc.kite().form.field({length_field(row), i}).color == kRed) {
                red.push_back(std::string(1, row_letter(row)) + std::to_string(i + 1));
            }
        }
    }
    return red;
}

std::vector<double> lengths_of(const Calculator& calc, Row row) {
    const auto all = calc.kite().model.length_std(row);
    return {all.begin(), all.begin() + calc.kite().model.bridles(row)};
}

struct CountCase {
    const char* A;  // nullptr: the start-up size
    const char* C;
    const char* B;
    bool cascade;
};

std::string count_case_name(const ::testing::TestParamInfo<CountCase>& info) {
    const CountCase& c = info.param;
    return std::string("A") + (c.A != nullptr ? c.A : "138") + "_C" + c.C + "_B" + c.B +
           (c.cascade ? "_cascade" : "_standard");
}

std::vector<CountCase> count_cases() {
    std::vector<CountCase> cases;
    for (const char* A : {static_cast<const char*>(nullptr), "69", "150", "276"}) {
        for (const char* C : {"5", "6", "7", "8"}) {
            for (const char* B : {"4", "5"}) {
                for (const bool cascade : {false, true}) {
                    cases.push_back({A, C, B, cascade});
                }
            }
        }
    }
    return cases;
}

class FitNewCounts : public ::testing::TestWithParam<CountCase> {};

// OK with the box ticked: rows B and C hang as they did, at every size, in both modes.
TEST_P(FitNewCounts, KeepsTheProfileWithNothingRed) {
    const CountCase& c = GetParam();
    Started s;
    if (c.A != nullptr) {
        s.set({FieldName::A}, c.A);
    }
    if (c.cascade) {
        s.calc.click_option(1);
        s.calc.plot_Click();
    }
    ASSERT_TRUE(red_bridles(s.calc).empty());
    const int nA = s.kite().model.A_bridles;
    const double aoa = angle_of_attack(s.calc.results(), nA);
    const double thickness = thickness_ratio(s.calc.results(), nA);
    const std::vector<PlanePoint> B_before = row_profile(s.calc, Row::B);
    const std::vector<PlanePoint> C_before = row_profile(s.calc, Row::C);

    ASSERT_TRUE(s.calc.bridle_counts_ok(c.C, c.B, true));

    EXPECT_TRUE(s.calc.run_complete());
    EXPECT_EQ(red_bridles(s.calc), std::vector<std::string>{});
    EXPECT_TRUE(s.platform.messages.empty()) << s.platform.messages.front();
    EXPECT_EQ(s.kite().model.C_bridles, std::stoi(c.C));
    EXPECT_EQ(s.kite().model.B_bridles, std::stoi(c.B));
    EXPECT_LE(largest_gap_from(B_before, row_profile(s.calc, Row::B)), 0.1);
    EXPECT_LE(largest_gap_from(C_before, row_profile(s.calc, Row::C)), 0.1);
    EXPECT_LE(s.calc.last_fit_gap(), 0.1);
    EXPECT_NEAR(angle_of_attack(s.calc.results(), nA), aoa, 0.1);
    EXPECT_NEAR(thickness_ratio(s.calc.results(), nA), thickness, 0.001);
}

INSTANTIATE_TEST_SUITE_P(StartUpAndSizes, FitNewCounts, ::testing::ValuesIn(count_cases()),
                         count_case_name);

// Without the box, OK keeps the lengths as they were: the trial's kite, with its red C7 and C8.
TEST(FitLengths, OkWithoutTheBoxKeepsTheLengths) {
    Started s;
    s.set({FieldName::A}, "150");
    const std::vector<double> C_before = lengths_of(s.calc, Row::C);
    s.calc.bridle_counts_ok("8", "5");
    const std::vector<double> C_after = lengths_of(s.calc, Row::C);
    EXPECT_TRUE(std::equal(C_before.begin(), C_before.end(), C_after.begin()));
    EXPECT_FALSE(red_bridles(s.calc).empty());
    EXPECT_TRUE(s.calc.fit_targets_shown().empty());
}

// A good kite fitted again changes nothing: the fit is its own fixed point.
TEST(FitLengths, AGoodRowFittedAgainStaysAsItIs) {
    for (const bool cascade : {false, true}) {
        Started s;
        if (cascade) {
            s.calc.click_option(1);
            s.calc.plot_Click();
        }
        for (int round = 0; round < 2; ++round) {
            const std::vector<double> B = lengths_of(s.calc, Row::B);
            const std::vector<double> C = lengths_of(s.calc, Row::C);
            EXPECT_FALSE(s.calc.fit_lengths({Row::B, Row::C}).empty());
            for (size_t i = 0; i < B.size(); ++i) {
                EXPECT_NEAR(lengths_of(s.calc, Row::B)[i], B[i], 0.01) << "B" << i + 1;
            }
            for (size_t i = 0; i < C.size(); ++i) {
                EXPECT_NEAR(lengths_of(s.calc, Row::C)[i], C[i], 0.01) << "C" << i + 1;
            }
            // The second round fits the kite the first one left.
            s.calc.bridle_counts_ok("8", "5", true);
        }
    }
}

TEST(FitLengths, ATypedSpacingIsFittedByTheEditCommand) {
    Started s;
    const std::vector<PlanePoint> C_before = row_profile(s.calc, Row::C);
    s.set({FieldName::C_C}, "14");
    ASSERT_EQ(s.kite().number(FieldName::C_C), 14);
    EXPECT_GT(largest_gap_from(C_before, row_profile(s.calc, Row::C)), 1.0);

    const std::string status = s.calc.fit_lengths();
    EXPECT_EQ(status.rfind("C1\u2013C6 fitted, largest change ", 0), 0u) << status;
    EXPECT_EQ(red_bridles(s.calc), std::vector<std::string>{});
    EXPECT_LE(largest_gap_from(C_before, row_profile(s.calc, Row::C)), 0.1);
    EXPECT_EQ(s.calc.fit_targets_shown().size(), 1u);
    // The next change of the kite takes the target line away.
    s.set({FieldName::C_C}, "15");
    EXPECT_TRUE(s.calc.fit_targets_shown().empty());
}

// After a fit the drawing shows the profile aimed at as a pale band under its row, drawn once the
// scale is set and before the redraw's own lines; showing the row keeps it, Undo takes it away.
TEST(FitLengths, TheTargetIsDrawnUnderItsRowUntilTheKiteChanges) {
    Started s;
    s.set({FieldName::C_C}, "14");
    ASSERT_FALSE(s.calc.fit_lengths().empty());
    // Row C is hidden at start-up, and so is its target.
    DisplayList hidden;
    s.calc.draw(hidden);
    EXPECT_EQ(hidden, s.calc.picture());

    ASSERT_TRUE(s.calc.click({CheckName::Check_show_C}));
    ASSERT_EQ(s.calc.fit_targets_shown().size(), 1u);
    const std::vector<PlanePoint>& target = s.calc.fit_targets_shown()[0].points;
    DisplayList shown;
    s.calc.draw(shown);
    const std::vector<DrawOp>& ops = shown.ops();
    const std::vector<DrawOp>& picture = s.calc.picture().ops();
    const size_t band = target.size() - 1;
    ASSERT_EQ(ops.size(), picture.size() + 1 + band);
    EXPECT_EQ(ops[0], picture[0]);
    EXPECT_EQ(ops[1], DrawOp{LineWidthOp{6}});
    for (size_t k = 0; k < band; ++k) {
        const LineOp& line = std::get<LineOp>(ops[2 + k]);
        EXPECT_EQ(line.color, (Rgb{180, 180, 255}));
        EXPECT_EQ(line.x1, target[k].x);
        EXPECT_EQ(line.y1, target[k].y);
        EXPECT_EQ(line.x2, target[k + 1].x);
        EXPECT_EQ(line.y2, target[k + 1].y);
    }
    EXPECT_TRUE(std::equal(ops.begin() + 2 + static_cast<std::ptrdiff_t>(band), ops.end(),
                           picture.begin() + 1));

    ASSERT_TRUE(s.calc.undo());
    EXPECT_TRUE(s.calc.fit_targets_shown().empty());
}

// The trial's kite: a red C7 and C8 after OK without the box, fitted by the menu command.
TEST(FitLengths, RedBridlesAreFittedWhateverMadeThem) {
    Started s;
    s.set({FieldName::A}, "150");
    const std::vector<PlanePoint> C_before = row_profile(s.calc, Row::C);
    const std::vector<PlanePoint> B_before = row_profile(s.calc, Row::B);
    s.calc.bridle_counts_ok("8", "5");
    const std::string status = s.calc.fit_lengths();
    EXPECT_EQ(status.rfind("B1\u2013B5, C1\u2013C8 fitted, largest change ", 0), 0u) << status;
    EXPECT_EQ(red_bridles(s.calc), std::vector<std::string>{});
    EXPECT_LE(largest_gap_from(B_before, row_profile(s.calc, Row::B)), 0.1);
    EXPECT_LE(largest_gap_from(C_before, row_profile(s.calc, Row::C)), 0.1);
}

TEST(FitLengths, UndoBringsBackEveryLength) {
    Started s;
    s.set({FieldName::A}, "150");
    const CalculatorState before = s.calc.recorded_state();
    const std::vector<std::string> texts = s.all_texts();
    s.calc.bridle_counts_ok("8", "5", true);
    ASSERT_TRUE(red_bridles(s.calc).empty());
    ASSERT_TRUE(s.calc.undo());
    EXPECT_EQ(s.all_texts(), texts);
    EXPECT_EQ(*s.calc.recorded_state().model, *before.model);
    ASSERT_TRUE(s.calc.redo());
    EXPECT_TRUE(red_bridles(s.calc).empty());
    EXPECT_EQ(s.kite().model.C_bridles, 8);
}

// When there is nothing to aim at, a message says so and nothing changes.
TEST(FitLengths, NothingToAimAtChangesNothing) {
    {
        Started s;
        EXPECT_EQ(s.calc.fit_lengths(), "");
        ASSERT_EQ(s.platform.messages.size(), 1u);
        EXPECT_EQ(s.platform.messages[0],
                  "No row has a new count, a new spacing or a red length: there is nothing to "
                  "fit.");
    }
    {
        // A kite imported with a red C1 has never shown row C good.
        Started bad;
        bad.set({FieldName::C_length, 0}, "20");
        ASSERT_EQ(bad.field({FieldName::C_length, 0}).color, kRed);
        bad.calc.export_file({"/k/red.txt", "red.txt"});
        Started s;
        s.platform.files = bad.platform.files;
        s.calc.import_file({"/k/red.txt", "red.txt"});
        ASSERT_EQ(s.field({FieldName::C_length, 0}).color, kRed);
        const std::vector<std::string> texts = s.all_texts();
        const size_t messages = s.platform.messages.size();
        EXPECT_EQ(s.calc.fit_lengths(), "");
        ASSERT_EQ(s.platform.messages.size(), messages + 1);
        EXPECT_EQ(s.platform.messages.back(),
                  "Row C has had no redraw without a red length since start-up or import: there "
                  "is no profile to fit its lengths to. Nothing was changed.");
        EXPECT_EQ(s.all_texts(), texts);
        EXPECT_FALSE(s.calc.can_redo());

        // Nor does OK with the box ticked: the counts asked for with their profile kept wait. (The
        // import's redraw stopped at C1, so row B has no profile either.)
        EXPECT_TRUE(s.calc.bridle_counts_ok("8", "5", true));
        ASSERT_EQ(s.platform.messages.size(), messages + 2);
        EXPECT_EQ(s.platform.messages.back(),
                  "Row B has had no redraw without a red length since start-up or import: there "
                  "is no profile to fit its lengths to. Nothing was changed.");
        EXPECT_EQ(s.all_texts(), texts);
        EXPECT_EQ(s.kite().model.C_bridles, 6);
        EXPECT_TRUE(s.calc.last_fit_status().empty());
    }
}

}  // namespace
}  // namespace hxr4c::test

// Trim ladders of the C row and the brake lines: each rung is exactly the kite a user gets by
// typing every line of the row shortened or lengthened by the rung's change, rung 0 is the kite
// as it is, and a ladder with nothing to move says why.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/explore/trim_ladder.h"
#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

struct LadderCase {
    TrimLines lines;
    int knots;
    double step;
    size_t moved;  // lines of the row in the start-up kite
};

class TrimRungs : public ::testing::TestWithParam<std::tuple<LadderCase, char>> {};

TEST_P(TrimRungs, EachRungIsTheKiteWithEveryLineOfTheRowTyped) {
    // Plain names, which the lambda below can capture.
    const auto& c = std::get<0>(GetParam());
    const char mark = std::get<1>(GetParam());
    Started window(mark);
    const std::vector<FieldId> fields = trim_fields(window.kite(), c.lines);
    ASSERT_EQ(fields.size(), c.moved);
    const CalculatorState before = window.calc.state();
    int rungs = 0;
    const auto ladder =
        trim_ladder(window.calc, {c.lines, c.knots, c.step},
                    [&](const SweepStep& rung, const Calculator& copy) {
                        Started single(mark);
                        for (const FieldId id : fields) {
                            const double length = window.kite().number(id) + rung.value;
                            single.set(id, single.kite().format(length));
                        }
                        EXPECT_TRUE(copy.state() == single.calc.state()) << rung.value;
                        EXPECT_EQ(rung.AoA, single.text(FieldName::AoA));
                        EXPECT_EQ(rung.Thickness, single.text(FieldName::Thickness));
                        if (rung.value == 0) {
                            EXPECT_TRUE(copy.state() == before);
                        }
                        ++rungs;
                    });
    ASSERT_TRUE(std::holds_alternative<SweepTable>(ladder)) << std::get<std::string>(ladder);
    const SweepTable& table = std::get<SweepTable>(ladder);
    EXPECT_EQ(rungs, 2 * c.knots + 1);
    EXPECT_DOUBLE_EQ(table.steps.front().value, -c.knots * c.step);
    EXPECT_DOUBLE_EQ(table.steps.back().value, c.knots * c.step);
    EXPECT_EQ(table.input, std::string(trim_lines_name(c.lines)) + "_change");
    EXPECT_TRUE(window.calc.state() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrimRungs,
    ::testing::Combine(::testing::Values(LadderCase{TrimLines::C_row, 3, 0.5, 6},
                                         LadderCase{TrimLines::C_row, 5, 2, 6},
                                         LadderCase{TrimLines::brake_lines, 3, 0.5, 4}),
                       ::testing::Values('.', ',')));

// Row A's AoA and thickness hardly move when the C lines do: the C ladder shows row C's own
// angle and depth, which do, and writes them in its table.
TEST(TrimLadder, TheCLadderShowsWhatTheCRowChanges) {
    Started s;
    const auto c_ladder = trim_ladder(s.calc, {TrimLines::C_row, 3, 0.5});
    ASSERT_TRUE(std::holds_alternative<SweepTable>(c_ladder));
    const SweepTable& table = std::get<SweepTable>(c_ladder);
    EXPECT_TRUE(table.shows_C_profile);
    std::set<double> angles;
    std::set<double> depths;
    for (const SweepStep& rung : table.steps) {
        ASSERT_TRUE(rung.C_angle_degrees && rung.C_depth_percent) << rung.value;
        angles.insert(std::round(*rung.C_angle_degrees * 10));
        depths.insert(std::round(*rung.C_depth_percent * 10));
    }
    // Seven rungs, seven different C profiles as the window writes them (one decimal).
    EXPECT_EQ(angles.size(), table.steps.size());
    EXPECT_GT(depths.size(), 1u);
    const std::string csv = sweep_csv(table);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "C_change,AoA_deg,thickness_pct,stopped,red_bridles,C_angle_deg,C_depth_pct");

    const auto brake_ladder = trim_ladder(s.calc, {TrimLines::brake_lines, 3, 0.5});
    ASSERT_TRUE(std::holds_alternative<SweepTable>(brake_ladder));
    EXPECT_FALSE(std::get<SweepTable>(brake_ladder).shows_C_profile);
    const std::string brake_csv = sweep_csv(std::get<SweepTable>(brake_ladder));
    EXPECT_EQ(brake_csv.substr(0, brake_csv.find('\n')),
              "brake_change,AoA_deg,thickness_pct,stopped,red_bridles");
}

TEST(TrimLadder, SaysWhyItHasNothingToMove) {
    Started s;
    EXPECT_TRUE(std::holds_alternative<std::string>(trim_ladder(s.calc, {TrimLines::C_row, 0, 1})));
    EXPECT_TRUE(std::holds_alternative<std::string>(trim_ladder(s.calc, {TrimLines::C_row, 3, 0})));
    // Every brake box cleared.
    for (const FieldId id : trim_fields(s.kite(), TrimLines::brake_lines)) {
        for (const Row row : kRows) {
            if (length_field(row) == id.name) {
                ASSERT_TRUE(s.calc.click({brake_check(row), id.index}));
            }
        }
    }
    EXPECT_EQ(std::get<std::string>(trim_ladder(s.calc, {TrimLines::brake_lines, 3, 0.5})),
              "no brake line to trim: no brake box is checked");
    s.calc.click_option(kCascadeBridling);
    EXPECT_EQ(std::get<std::string>(trim_ladder(s.calc, {TrimLines::C_row, 3, 0.5})),
              "the C bridles take no typed length in cascade bridling");
}

}  // namespace
}  // namespace hxr4c::test

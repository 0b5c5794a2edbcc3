// Sweeps of one input: each value solved on a copy of the kite ends exactly where a single run
// that pastes the value into the field and leaves it ends, the window's own kite is left as it
// was, and the table is written as comma-separated values.

#include <gtest/gtest.h>

#include "app/explore/sweep.h"
#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

struct SweepCase {
    const char* input;
    SweepRange range;
    bool cascade;
};

class SweepEqualsSingleRuns : public ::testing::TestWithParam<std::tuple<SweepCase, char>> {};

TEST_P(SweepEqualsSingleRuns, EachStepIsTheStateOfOneRunWithThatValue) {
    // Plain names, which the lambda below can capture.
    const auto& c = std::get<0>(GetParam());
    const char mark = std::get<1>(GetParam());
    Started window(mark);
    if (c.cascade) {
        window.calc.click_option(kCascadeBridling);
    }
    const CalculatorState before = window.calc.state();
    const FieldId id = *sweep_input(c.input);
    size_t steps = 0;
    const auto table = run_sweep(
        window.calc, c.input, c.range, [&](const SweepStep& step, const Calculator& copy) {
            Started single(mark);
            if (c.cascade) {
                single.calc.click_option(kCascadeBridling);
            }
            single.set(id, single.kite().format(step.value));
            ASSERT_TRUE(copy.state() == single.calc.state()) << c.input << " = " << step.value;
            EXPECT_EQ(step.AoA, single.text(FieldName::AoA));
            EXPECT_EQ(step.Thickness, single.text(FieldName::Thickness));
            EXPECT_EQ(step.stopped, !single.calc.run_complete());
            ++steps;
        });
    ASSERT_TRUE(std::holds_alternative<SweepTable>(table)) << std::get<std::string>(table);
    EXPECT_EQ(steps, sweep_values(c.range).size());
    // The window's kite is untouched, and there is nothing to undo.
    EXPECT_TRUE(window.calc.state() == before);
    EXPECT_EQ(window.calc.can_undo(), c.cascade);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SweepEqualsSingleRuns,
    ::testing::Combine(
        ::testing::Values(
            SweepCase{"A", {60, 300, 1}, false}, SweepCase{"B_B", {5, 60, 2.5}, false},
            SweepCase{"C_C", {5, 60, 2.5}, false}, SweepCase{"B3", {40, 300, 5}, false},
            SweepCase{"C6", {40, 300, 5}, false}, SweepCase{"A12", {100, 300, 5}, false},
            SweepCase{"A6", {20, 300, 20}, false}, SweepCase{"handle", {0, 80, 2}, false},
            SweepCase{"A_pri", {20, 200, 5}, true}, SweepCase{"C_pri", {20, 200, 5}, true}),
        ::testing::Values('.', ',')));

TEST(Sweep, MarksTheStepsWhereTheRedrawStops) {
    Started s;
    const auto table = std::get<SweepTable>(run_sweep(s.calc, "A6", {20, 300, 20}));
    size_t stopped = 0;
    for (const SweepStep& step : table.steps) {
        if (step.stopped) {
            ++stopped;
            EXPECT_FALSE(step.aoa_degrees.has_value());
            EXPECT_FALSE(step.thickness_percent.has_value());
        } else {
            EXPECT_TRUE(step.aoa_degrees.has_value());
        }
    }
    EXPECT_GT(stopped, 0u);
    EXPECT_LT(stopped, table.steps.size());
    EXPECT_NE(sweep_csv(table).find("\n20.00,,,1,"), std::string::npos);
}

TEST(Sweep, MarksTheStepsWhereABridleTurnsRed) {
    Started s;
    const auto table = std::get<SweepTable>(run_sweep(s.calc, "B3", {40, 300, 10}));
    size_t red = 0;
    for (const SweepStep& step : table.steps) {
        red += step.red.empty() ? 0 : 1;
    }
    EXPECT_GT(red, 0u);
    EXPECT_LT(red, table.steps.size());
}

struct RangeCase {
    SweepRange range;
    size_t count;
    double last;
};

class SweepValues : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SweepValues, RunFromTheStartToTheEndByTheStep) {
    const auto& [range, count, last] = GetParam();
    const std::vector<double> values = sweep_values(range);
    ASSERT_EQ(values.size(), count);
    if (count > 0) {
        EXPECT_EQ(values.front(), range.from);
        EXPECT_NEAR(values.back(), last, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, SweepValues,
                         ::testing::Values(RangeCase{{60, 300, 1}, 241, 300},
                                           RangeCase{{0, 1, 0.1}, 11, 1},
                                           RangeCase{{10, 11, 0.3}, 4, 10.9},
                                           RangeCase{{5, 5, 1}, 1, 5}, RangeCase{{5, 4, 1}, 0, 0},
                                           RangeCase{{1, 2, 0}, 0, 0}, RangeCase{{1, 2, -1}, 0, 0},
                                           RangeCase{{0, 1e9, 1}, 0, 0}));

TEST(Sweep, RefusesAnInputTheKiteDoesNotTakeNow) {
    Started s;
    for (const char* name : {"B", "A_pri", "B7", "C7", "A0", "A13", "x", "", "AoA", "B03"}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(run_sweep(s.calc, name, {1, 2, 1})))
            << name;
    }
    const auto inputs = sweep_inputs(s.kite());
    EXPECT_EQ(inputs.front(), "A");
    EXPECT_EQ(std::count(inputs.begin(), inputs.end(), "A_pri"), 0);
    EXPECT_EQ(std::count(inputs.begin(), inputs.end(), "C6"), 1);
    EXPECT_EQ(std::count(inputs.begin(), inputs.end(), "C7"), 0);
}

TEST(Sweep, WritesItsTableWithAPointWhateverTheMachinesMark) {
    Started s(',');
    const auto table = std::get<SweepTable>(run_sweep(s.calc, "A", {138, 140, 1}));
    const std::string csv = sweep_csv(table);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "A,AoA_deg,thickness_pct,stopped,red_bridles");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
    const std::string first =
        csv.substr(csv.find('\n') + 1, csv.find('\n', csv.find('\n') + 1) - csv.find('\n') - 1);
    std::string aoa = with_mark(s.text(FieldName::AoA), '.');
    aoa = aoa.substr(0, aoa.find_first_not_of("0123456789."));
    std::string thickness = with_mark(s.text(FieldName::Thickness), '.');
    thickness = thickness.substr(0, thickness.find('%'));
    EXPECT_EQ(first, "138.00," + aoa + "," + thickness + ",0,");
}

TEST(Sweep, SavesItsTableWhereTheUserChooses) {
    Started s;
    const auto table = std::get<SweepTable>(run_sweep(s.calc, "C_C", {10, 12, 1}));
    s.platform.next_files = {"", "/home/k/c.csv", "/home/k/locked.csv"};
    s.platform.unwritable = {"/home/k/locked.csv"};

    EXPECT_FALSE(save_sweep_csv(s.platform, table));  // cancelled
    EXPECT_TRUE(s.platform.files.empty());
    EXPECT_TRUE(s.platform.messages.empty());

    EXPECT_TRUE(save_sweep_csv(s.platform, table));
    EXPECT_EQ(s.platform.files["/home/k/c.csv"], sweep_csv(table));
    EXPECT_EQ(s.platform.dialogs.back().proposed_name, s.platform.documents + "/sweep_C_C.csv");

    EXPECT_FALSE(save_sweep_csv(s.platform, table));
    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_EQ(s.platform.messages[0].rfind("The table could not be written: ", 0), 0u);
}

}  // namespace
}  // namespace hxr4c::test

// A calculator taking over a recorded state: the fuzzers rely on it to start every input from
// the same kite without starting again.

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

TEST(TakingOverAState, GivesBackTheKiteItsResultsAndItsPicture) {
    Started s;
    const CalculatorState started = s.calc.state();
    s.calc.click_option(kCascadeBridling);
    s.calc.bridle_counts_ok("8", "4");
    s.set({FieldName::A}, "150");
    s.calc.click({CheckName::Check_brake_C, 7});
    ASSERT_NE(s.kite().form, *started.form);

    s.calc.take_over(started);
    EXPECT_EQ(s.kite().form, *started.form);
    EXPECT_EQ(s.kite().model.C_bridles, started.model->C_bridles);
    EXPECT_EQ(s.calc.results().C.brake_flag, started.results->C.brake_flag);
    EXPECT_EQ(s.calc.results().A.profile_x, started.results->A.profile_x);
    EXPECT_EQ(s.calc.picture().ops(), started.picture->ops());
    // The export reads the results and the form: the same file as from the started kite.
    Started fresh;
    s.platform.next_files = {"/a.HXR4C.txt"};
    fresh.platform.next_files = {"/a.HXR4C.txt"};
    s.calc.export_Click();
    fresh.calc.export_Click();
    EXPECT_EQ(s.platform.files["/a.HXR4C.txt"], fresh.platform.files["/a.HXR4C.txt"]);
}

TEST(TakingOverAState, TheRestoredKiteRunsThisCalculatorsHandling) {
    Started s;
    const CalculatorState started = s.calc.state();
    Started other;
    other.calc.take_over(started);
    other.set({FieldName::A}, "150");
    // A's commit rescaled the other calculator's kite and left the saved one as it was.
    EXPECT_EQ(other.text(FieldName::F), "150.00");
    EXPECT_NE(other.kite().form, *started.form);
    EXPECT_EQ(s.kite().form, *started.form);
}

}  // namespace
}  // namespace hxr4c::test

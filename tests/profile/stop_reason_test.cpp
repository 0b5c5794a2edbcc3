// When a length stops the redraw, the run says in a builder's words which length could not be
// reached; a complete run says nothing, and the reason is the same when worked out again later
// (after undo, or for a kite brought back).

#include <gtest/gtest.h>

#include "profile/plot.h"
#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

struct StopCase {
    FieldId field;
    const char* text;
    const char* reason;
};

class StopReasons : public testing::TestWithParam<StopCase> {};

TEST_P(StopReasons, NameTheLengthThatCannotBeReached) {
    const StopCase& c = GetParam();
    Started s;
    s.set(c.field, c.text);
    ASSERT_FALSE(s.calc.run_complete());
    EXPECT_EQ(s.calc.stop_reason(), c.reason);
    EXPECT_EQ(redraw_stop_reason(s.kite()), c.reason);
    // Undone and redone, the kite says the same.
    s.calc.undo();
    EXPECT_TRUE(s.calc.run_complete());
    EXPECT_EQ(s.calc.stop_reason(), "");
    s.calc.redo();
    EXPECT_EQ(s.calc.stop_reason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, StopReasons,
    testing::Values(
        StopCase{{FieldName::A_length, 0}, "1", "A1 cannot reach the nose"},
        StopCase{{FieldName::A_length, 1}, "1", "A2 cannot reach its point on the canopy"},
        StopCase{{FieldName::B_length, 0}, "1", "B1 cannot reach its point on the canopy"},
        StopCase{{FieldName::C_length, 0}, "1", "C1 cannot reach its point on the canopy"}));

TEST(StopReasons, ACompleteRunSaysNothing) {
    Started s;
    ASSERT_TRUE(s.calc.run_complete());
    EXPECT_EQ(s.calc.stop_reason(), "");
    EXPECT_EQ(redraw_stop_reason(s.kite()), "");
}

}  // namespace
}  // namespace hxr4c::test

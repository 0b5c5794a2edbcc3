/*
 * Starts a calculator, checks that A shows 138.00, and prints AoA and thickness.
 */
#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace hxr4c::test {

TEST(Smoke, StartsAndSolves) {
    Started s;
    EXPECT_EQ(s.text(FieldName::A), "138.00");
    std::cerr << s.text(FieldName::AoA) << " " << s.text(FieldName::Thickness) << "\n";
}

}  // namespace hxr4c::test

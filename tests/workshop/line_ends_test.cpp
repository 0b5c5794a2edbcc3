#include <gtest/gtest.h>

#include "workshop/line_ends.h"

namespace hxr4c {

TEST(LineEndsText, SettingsComeBackFromTheirOwnText) {
    WorkshopSettings settings;
    settings.allowance_cm = {4.5, 2.25, 7, 0.5, 0};
    settings.tension_daN = 7.5;
    settings.tolerance_cm = 0.25;
    settings.line_ends["A3"] = {LineEnd::splice, LineEnd::none};
    settings.line_ends["B primary 2"] = {LineEnd::knot, LineEnd::larks_head};
    settings.canopy = {8, 12.5, 20, 14};
    const auto parsed = parse_workshop_settings(workshop_settings_text(settings));
    ASSERT_TRUE(std::holds_alternative<WorkshopSettings>(parsed));
    EXPECT_EQ(std::get<WorkshopSettings>(parsed), settings);
}

TEST(LineEndsText, ReadsEitherMarkCommentsAndKeepsDefaultsForWhatItLeavesOut) {
    const auto parsed = parse_workshop_settings(
        "# my shop\r\n\nknot = 2,5\nsplice=8   # buried\n  tolerance = 1\nC5 = none, knot\n"
        "hem allowance = 22,5\n");
    ASSERT_TRUE(std::holds_alternative<WorkshopSettings>(parsed));
    const WorkshopSettings& s = std::get<WorkshopSettings>(parsed);
    EXPECT_EQ(s.allowance(LineEnd::knot), 2.5);
    EXPECT_EQ(s.allowance(LineEnd::splice), 8);
    EXPECT_EQ(s.allowance(LineEnd::sewn_loop), WorkshopSettings{}.allowance(LineEnd::sewn_loop));
    EXPECT_EQ(s.tolerance_cm, 1);
    EXPECT_EQ(s.tension_daN, WorkshopSettings{}.tension_daN);
    EXPECT_EQ(s.line_ends.at("C5"), (LineEnds{LineEnd::none, LineEnd::knot}));
    // The canopy's allowances are millimetres.
    EXPECT_EQ(s.canopy.hem_mm, 22.5);
    EXPECT_EQ(s.canopy.seam_mm, CanopyAllowances{}.seam_mm);
}

class LineEndsErrors : public testing::TestWithParam<const char*> {};

TEST_P(LineEndsErrors, NameTheLineThatCannotBeRead) {
    const auto parsed = parse_workshop_settings(std::string("knot = 3\n") + GetParam() + "\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed).rfind("line 2: ", 0), 0u)
        << std::get<std::string>(parsed);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineEndsErrors,
                         testing::Values("knot = -1", "knot = 3 cm", "knot",
                                         "tension = ", "A3 = splice", "A3 = splice, rope",
                                         "= knot, knot", "lark's head = 1,2,3",
                                         "seam allowance = -2", "tip allowance = wide"));

}  // namespace hxr4c

// Editing the kite through the window's events: the master size, bridle, primary, handle and
// spacing commits, the bridling modes, the brake boxes and typed keys (the key rule itself is in
// key_filter_test.cpp).

#include <gtest/gtest.h>

#include "app/bridle_counts.h"
#include "app/typing.h"
#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

const FieldId kA{FieldName::A};
FieldId bridle(FieldName row, int i) { return {row, i}; }

struct Expect {
    FieldId id;
    const char* text;
};

void expect_texts(Started& s, std::initializer_list<Expect> expected, char mark = '.') {
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(s.text(id), with_mark(text, mark)) << control_name(id);
    }
}

class MasterSize : public ::testing::TestWithParam<char> {};

TEST_P(MasterSize, ScalesEveryDimensionFromItsReference) {
    const char mark = GetParam();
    Started s(mark);
    s.set(kA, with_mark("276", mark));
    expect_texts(s,
                 {{kA, "276.00"},
                  {{FieldName::B}, "184.00"},
                  {{FieldName::D}, "412.64"},
                  {{FieldName::L}, "30.67"},
                  {{FieldName::F}, "276.00"},
                  {{FieldName::H}, "24.00"},
                  {{FieldName::I}, "186.04"},
                  {{FieldName::A_pri}, "177.00"},
                  {bridle(FieldName::A_length, 0), "325.80"},
                  {bridle(FieldName::C_length, 5), "278.30"},
                  {bridle(FieldName::C_length, 6), "152.71"},  // hidden: keeps its text
                  {{FieldName::A_A}, "23.00"},
                  {{FieldName::B_B}, "46.00"},
                  {{FieldName::C_C}, "38.00"},
                  {{FieldName::surface}, "11.39"},
                  {{FieldName::handle, 0}, "25.00"}},
                 mark);

    s.set(kA, with_mark("69", mark));
    expect_texts(s,
                 {{{FieldName::B}, "46.00"},
                  {{FieldName::H}, "6.00"},
                  {bridle(FieldName::A_length, 0), "81.45"},
                  {{FieldName::L}, "7.67"}},
                 mark);
}

TEST_P(MasterSize, AnEmptyZeroOrUnreadableSizeFallsBackToTheReference) {
    const char mark = GetParam();
    // 0.001 and 0.004 show as 0.00: they once left F and the planform at 0.00 beside A's
    // reference.
    for (const char* text :
         {"", "0", "0.00", "0.001", "0.004", "abc", "+5", "1e5", " 12", "-", "."}) {
        Started s(mark);
        s.set(kA, "276");  // a machine with either mark reads whole numbers
        s.set({FieldName::A_pri}, "50");
        s.set(kA, with_mark(text, mark));
        expect_texts(s,
                     {{kA, "138.00"},
                      {{FieldName::B}, "92.00"},
                      {bridle(FieldName::A_length, 0), "162.90"},
                      {{FieldName::A_pri}, "88.50"},
                      {{FieldName::F}, "138.00"},
                      {{FieldName::D}, "206.32"},
                      {{FieldName::surface}, "2.85"}},
                     mark);
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, MasterSize, ::testing::Values('.', ','));

TEST(BridleLength, TheReferenceFollowsEveryEdit) {
    Started s;
    s.set(kA, "276");
    ASSERT_EQ(s.text(bridle(FieldName::A_length, 0)), "325.80");
    // Emptied, the field takes the reference length unscaled, which then becomes the length at
    // this size: half of it at the reference size.
    s.set(bridle(FieldName::A_length, 0), "");
    EXPECT_EQ(s.text(bridle(FieldName::A_length, 0)), "162.90");
    EXPECT_DOUBLE_EQ(s.kite().model.A_length_ref[0], 81.45);
    s.set(kA, "276");
    EXPECT_EQ(s.text(bridle(FieldName::A_length, 0)), "162.90");
}

TEST(BridleLength, CommitDriftsByAtMostHalfAHundredth) {
    Started s;
    s.set(kA, "100");
    const double ref = s.kite().model.B_length_ref[0];
    EXPECT_NEAR(ref, 159.49, 0.005 * 138 / 100);
    EXPECT_DOUBLE_EQ(ref, 115.57 * 138 / 100);  // round2(100 / 138 * 159.49) scaled back
}

TEST(BridleLength, TypingNormalisesAtOnceAndRedrawsOnlyOnLeaving) {
    Started s;
    const FieldId b2 = bridle(FieldName::B_length, 2);
    ASSERT_TRUE(type_keys(s.calc, b2, "170"));
    EXPECT_EQ(s.text(b2), "170.00");
    EXPECT_DOUBLE_EQ(s.kite().model.B_length_ref[2], 170);

    // A change alone does not redraw: the length reaches the profile when the field is left.
    Started fresh;
    const FieldId b3 = bridle(FieldName::B_length, 3);
    fresh.calc.edit(b3, "10");
    EXPECT_EQ(fresh.text(b3), "10.00");
    EXPECT_EQ(fresh.field(b3).color, kBlack);
    fresh.calc.leave(b3);
    EXPECT_EQ(fresh.field(b3).color, kRed);
}

TEST(BridleLength, TypedKeysFollowTheCaret) {
    struct Case {
        FieldId id;
        const char* keys;
        const char* text;
        int beeps;
    };
    const Case cases[] = {
        {bridle(FieldName::B_length, 2), "170", "170.00", 0},
        // "12" shows "12.00" with the caret before its mark: the typed mark steps over it.
        {bridle(FieldName::B_length, 2), "12.5", "12.50", 0},
        {kA, "12.5", "12.50", 0},
        {kA, "12.5.", "12.50", 1},
        {kA, "1,5", "15.00", 1},
        {kA, "-3", "3.00", 1},
        {{FieldName::B_B}, "x5", "5", 1},  // within its bounds a spacing stays as typed
        {{FieldName::handle, 0}, "30", "30.00", 0},
        {kA, "7\b8", "8.00", 0},  // backspace
    };
    for (const auto& c : cases) {
        Started s;
        type_keys(s.calc, c.id, c.keys);
        EXPECT_EQ(s.text(c.id), c.text) << c.keys;
        EXPECT_EQ(s.platform.beeps, c.beeps) << c.keys;
    }
}

TEST(PrimaryAndHandle, ChangesNormaliseAndRedrawAtOnce) {
    struct Case {
        FieldId id;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {{FieldName::handle, 0}, "", "25.00"},   {{FieldName::handle, 0}, "40", "40.00"},
        {{FieldName::handle, 0}, "x", "25.00"},  {{FieldName::A_pri}, "", "88.50"},
        {{FieldName::B_pri}, "70.125", "70.13"}, {{FieldName::C_pri}, "1e3", "88.50"},
    };
    for (const auto& c : cases) {
        Started s;
        s.calc.click_option(kCascadeBridling);
        s.kite().form.field({FieldName::AoA}).text = "";
        s.kite().form.field({FieldName::handle, 0}).enabled = true;  // reachable for this table
        ASSERT_TRUE(s.calc.edit(c.id, c.text)) << control_name(c.id);
        EXPECT_EQ(s.text(c.id), c.shown) << c.text;
        EXPECT_NE(s.text(FieldName::AoA), "") << "no redraw after " << control_name(c.id);
    }
}

TEST(PrimaryAndHandle, APrimaryTypedIsReplacedByTheNextCommitOfA) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    s.set({FieldName::A_pri}, "70");
    s.calc.click_option(kStandardBridling);
    s.set(kA, "276");
    EXPECT_EQ(s.text(FieldName::A_pri), "177.00");
}

TEST(Spacing, HeldWithinBoundsFromThePlanform) {
    struct Case {
        FieldName field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {FieldName::B_B, "2", "4.60"},     {FieldName::B_B, "30", "23.00"},
        {FieldName::B_B, "20", "20"},      {FieldName::B_B, "", "23.00"},
        {FieldName::B_B, "abc", "23.00"},  {FieldName::C_C, "1", "4.98"},
        {FieldName::C_C, "30", "25.56"},   {FieldName::C_C, "", "19.00"},
        {FieldName::C_C, "12,5", "19.00"},
    };
    for (const auto& c : cases) {
        Started s;
        s.set({c.field}, c.typed);
        EXPECT_EQ(s.text(c.field), c.shown) << base_name(c.field) << " " << c.typed;
    }
}

TEST(Spacing, ASpacingTypedAtOneSizeBecomesItsOwnReference) {
    Started s;
    s.set(kA, "276");
    s.set({FieldName::B_B}, "40");
    EXPECT_DOUBLE_EQ(s.kite().model.B_B_ref, 40);
    s.set(kA, "276");
    EXPECT_EQ(s.text(FieldName::B_B), "80.00");
}

TEST(Modes, CascadeLocksTheBridlesAndShowsThePrimaries) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    const Form& form = s.kite().form;
    EXPECT_FALSE(s.field(kA).enabled);
    EXPECT_FALSE(s.field({FieldName::handle, 0}).enabled);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(s.field(bridle(FieldName::A_length, i)).enabled);
        EXPECT_FALSE(s.check({CheckName::Check_brake_A, i}).enabled);
    }
    EXPECT_FALSE(s.check({CheckName::Check_brake_B, 5}).enabled);
    EXPECT_FALSE(s.check({CheckName::Check_brake_C, 7}).enabled);
    EXPECT_TRUE(s.field({FieldName::C_length, 6}).enabled);  // not live: left alone
    EXPECT_TRUE(s.field({FieldName::A_pri}).visible);
    EXPECT_TRUE(form.label({LabelName::C_pri_label}).visible);
    EXPECT_EQ(form.label({LabelName::Label3, 1}).caption, "sec. bridle");
    EXPECT_TRUE(s.field({FieldName::B_B}).enabled);
    // A disabled field cannot be edited, a disabled box not clicked.
    EXPECT_FALSE(s.calc.edit(kA, "200"));
    EXPECT_FALSE(s.calc.click({CheckName::Check_brake_A, 10}));
    EXPECT_EQ(s.text(kA), "138.00");

    s.calc.click_option(kStandardBridling);
    EXPECT_TRUE(s.field(kA).enabled);
    EXPECT_TRUE(s.check({CheckName::Check_brake_A, 6}).enabled);
    EXPECT_FALSE(s.check({CheckName::Check_brake_A, 5}).enabled);  // never a brake line
    EXPECT_FALSE(s.field({FieldName::A_pri}).visible);
    EXPECT_EQ(form.label({LabelName::Label3, 0}).caption, "bridle length");
}

TEST(Modes, BackToStandardRestoresTheLengthsOfTheLastStandardRedraw) {
    Started s;
    s.set(bridle(FieldName::B_length, 1), "150");        // left: redrawn, kept
    s.calc.edit(bridle(FieldName::B_length, 2), "140");  // not left: lost
    s.calc.click_option(kCascadeBridling);
    s.calc.plot_Click();
    ASSERT_NE(s.text(bridle(FieldName::B_length, 1)), "150.00");
    s.calc.click_option(kStandardBridling);
    EXPECT_EQ(s.text(bridle(FieldName::B_length, 1)), "150.00");
    EXPECT_EQ(s.text(bridle(FieldName::B_length, 2)), "150.39");
    EXPECT_EQ(s.text(bridle(FieldName::A_length, 0)), "162.90");
    EXPECT_DOUBLE_EQ(s.kite().model.B_length_ref[1], 150);
}

TEST(Modes, ABrakeBoxRedrawsAtOnce) {
    Started s;
    const float before = s.calc.results().A.profile_x[13];
    ASSERT_TRUE(s.calc.click({CheckName::Check_brake_A, 11}));
    EXPECT_NE(s.calc.results().A.profile_x[13], before);
    EXPECT_EQ(s.calc.results().A.brake_flag[13], 0);
}

TEST(BridleCounts, OkAppliesCountsVisibilityAndSpacings) {
    struct Case {
        const char* c;
        const char* b;
        const char* C_C;
        const char* B_B;
    };
    const Case cases[] = {
        {"6", "6", "17.43", "23.00"},  // OK without a change still rewrites C_C
        {"7", "6", "14.52", "23.00"},
        {"8", "4", "12.45", "34.50"},
        {"5", "5", "21.78", "27.60"},
    };
    for (const auto& c : cases) {
        Started s;
        const BridleCountTexts open = bridle_counts_on_open(s.kite().model);
        EXPECT_EQ(open.C_bridles, "6");
        EXPECT_EQ(open.B_bridles, "6");
        ASSERT_TRUE(s.calc.bridle_counts_ok(c.c, c.b));
        const int nc = std::stoi(c.c);
        const int nb = std::stoi(c.b);
        EXPECT_EQ(s.kite().model.C_bridles, nc);
        EXPECT_EQ(s.kite().model.B_bridles, nb);
        EXPECT_EQ(s.text(FieldName::C_C), c.C_C);
        EXPECT_EQ(s.text(FieldName::B_B), c.B_B);
        for (int j = 0; j < 8; ++j) {
            EXPECT_EQ(s.field({FieldName::C_length, j}).visible, j < nc);
            EXPECT_EQ(s.check({CheckName::Check_brake_C, j}).visible, j < nc);
        }
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(s.field({FieldName::B_length, j}).visible, j < nb);
            EXPECT_EQ(s.check({CheckName::Check_brake_B, j}).visible, j < nb);
        }
        // The spacing references follow only a commit of the spacing fields.
        EXPECT_DOUBLE_EQ(s.kite().model.C_C_ref, 19);
    }
}

TEST(BridleCounts, ValuesOutsideTheListsAreRefused) {
    for (const auto& [c, b] : {std::pair{"9", "6"},
                               {"1", "6"},
                               {"6", "7"},
                               {"6", "0"},
                               {"6.5", "6"},
                               {"", "6"},
                               {"6", "x"}}) {
        Started s;
        EXPECT_FALSE(s.calc.bridle_counts_ok(c, b));
        EXPECT_EQ(s.kite().model.C_bridles, 6);
        EXPECT_EQ(s.kite().model.B_bridles, 6);
        EXPECT_EQ(s.text(FieldName::C_C), "19.00");
    }
}

TEST(BridleCounts, ANewEntryInCascadeRestoresZeroUntilAStandardRedrawFillsIt) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    ASSERT_TRUE(s.calc.bridle_counts_ok("7", "6"));
    s.calc.click_option(kStandardBridling);
    EXPECT_EQ(s.text({FieldName::C_length, 6}), "0.00");
}

}  // namespace
}  // namespace hxr4c::test

namespace hxr4c::test {
namespace {

// The main editing paths on a machine that writes a decimal comma.
TEST(CommaMachine, TypingSpacingAndModesUseTheComma) {
    Started s(',');
    type_keys(s.calc, kA, "12,5");
    EXPECT_EQ(s.text(kA), "12,50");
    EXPECT_EQ(s.platform.beeps, 0);
    EXPECT_EQ(s.text(FieldName::B), "8,33");

    Started t(',');
    type_keys(t.calc, kA, "1.5");
    EXPECT_EQ(t.platform.beeps, 1);  // "." is the other mark here
    EXPECT_EQ(t.text(kA), "15,00");

    Started u(',');
    type_keys(u.calc, {FieldName::B_length, 2}, "170");
    EXPECT_EQ(u.text({FieldName::B_length, 2}), "170,00");
    u.set({FieldName::C_C}, "30");
    EXPECT_EQ(u.text(FieldName::C_C), "25,56");
    u.set({FieldName::B_B}, "2,5");
    EXPECT_EQ(u.text(FieldName::B_B), "4,60");
    u.calc.click_option(kCascadeBridling);
    u.calc.plot_Click();
    EXPECT_EQ(u.text({FieldName::C_length, 0}).find('.'), std::string::npos);
    u.calc.click_option(kStandardBridling);
    EXPECT_EQ(u.text({FieldName::B_length, 2}), "170,00");
    EXPECT_TRUE(u.calc.bridle_counts_ok("7", "5"));
    EXPECT_EQ(u.text(FieldName::C_C), "14,52");
    EXPECT_EQ(u.text(FieldName::B_B), "27,60");
}

}  // namespace
}  // namespace hxr4c::test

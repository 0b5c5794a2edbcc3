// Editing the kite through the window's events: the master size, bridle, primary, handle and
// spacing commits, the bridling modes, the brake boxes and typed keys (the key rule itself is in
// key_filter_test.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bridle_counts.h"
#include "app/typing.h"
#include "pattern/canopy_pattern.h"
#include "pattern/pattern_drawing.h"
#include "support/fixtures.h"
#include "wing_model/number_text.h"
#include "workshop/cutting_list.h"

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

    // A change alone does not redraw: the length reaches the profile when the field is left. The
    // kite has the normalised length at once; the field shows it once left.
    Started fresh;
    const FieldId b3 = bridle(FieldName::B_length, 3);
    fresh.calc.edit(b3, "10");
    EXPECT_EQ(fresh.text(b3), "10.00");
    EXPECT_EQ(fresh.calc.shown_text(b3), "10");
    EXPECT_EQ(fresh.field(b3).color, kBlack);
    fresh.calc.leave(b3);
    EXPECT_EQ(fresh.field(b3).color, kRed);
    EXPECT_EQ(fresh.calc.shown_text(b3), "10.00");
}

// Keys pressed with the caret placed at the end of a field's text ("\b" is Backspace): the text
// is never rewritten under the caret, so the digits typed after emptying a field are the length,
// and the field shows what was typed until it is left.
TEST(BridleLength, KeysTypedAtTheEndGiveTheLengthTyped) {
    struct Case {
        FieldId id;
        bool cascade;
        const char* before;  // the field set to this first, when not empty
        const char* keys;
        const char* shown;  // while the focus is still in the field
        const char* left;
    };
    const Case cases[] = {
        {bridle(FieldName::A_length, 2), false, "", "\b\b\b\b\b\b175", "175", "175.00"},
        {{FieldName::handle, 0}, false, "", "\b\b\b\b\b\b30", "30", "30.00"},
        {{FieldName::A_pri}, true, "", "\b\b\b\b\b\b95", "95", "95.00"},
        // Backspace over the decimal mark.
        {{FieldName::A_pri}, true, "95", "\b\b\b", "95", "95.00"},
        {bridle(FieldName::B_length, 0), false, "", "\b\b5", "159.5", "159.50"},
        {kA, false, "", "\b\b\b\b\b\b150", "150", "150.00"},
        // An emptied field stays empty until it is left, then shows its refill. Each key took
        // effect, so the reference the refill comes from is the one the last digit left.
        {{FieldName::handle, 0}, false, "", "\b\b\b\b\b", "", "25.00"},
        {bridle(FieldName::A_length, 0), false, "", "\b\b\b\b\b\b", "", "1.00"},
    };
    for (const auto& c : cases) {
        Started s;
        if (c.cascade) {
            s.calc.click_option(kCascadeBridling);
        }
        if (*c.before != '\0') {
            s.set(c.id, c.before);
        }
        const size_t end = s.calc.shown_text(c.id).size();
        ASSERT_TRUE(type_at(s.calc, c.id, c.keys, Caret{end, end})) << control_name(c.id);
        EXPECT_EQ(s.calc.shown_text(c.id), c.shown) << control_name(c.id) << " " << c.keys;
        s.calc.leave(c.id);
        EXPECT_EQ(s.text(c.id), c.left) << control_name(c.id) << " " << c.keys;
        EXPECT_EQ(s.calc.shown_text(c.id), c.left) << control_name(c.id);
        EXPECT_EQ(s.platform.beeps, 0);
    }
}

TEST(BridleLength, ValuesTakeEffectAtEachKeyAsTheyAlwaysDid) {
    // At each key the kite has the length the text gives, with its reference: an emptied bridle
    // has its refill from the reference unscaled, a typed one its number.
    Started s;
    s.set(kA, "276");
    const FieldId a0 = bridle(FieldName::A_length, 0);
    ASSERT_TRUE(type_at(s.calc, a0, "\b", Caret{6, 0}));  // the whole text selected
    EXPECT_EQ(s.text(a0), "162.90");
    EXPECT_DOUBLE_EQ(s.kite().model.A_length_ref[0], 81.45);
    ASSERT_TRUE(type_at(s.calc, a0, "17", Caret{0, 0}));
    EXPECT_EQ(s.text(a0), "17.00");
    EXPECT_DOUBLE_EQ(s.kite().model.A_length_ref[0], 8.5);
    EXPECT_EQ(s.calc.shown_text(a0), "17");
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
        {kA, "1,5", "1.50", 0},  // the other decimal mark is taken as the machine's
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

TEST(Spacing, ASpacingFollowsTheMasterSizeLikeABridle) {
    Started s;
    s.set(kA, "276");
    s.set({FieldName::B_B}, "40");
    EXPECT_DOUBLE_EQ(s.kite().model.B_B_ref, 20);  // 40 at twice the reference size
    s.set(kA, "276");
    EXPECT_EQ(s.text(FieldName::B_B), "40.00");
    s.set(kA, "138");
    EXPECT_EQ(s.text(FieldName::B_B), "20.00");
    // Emptied, a spacing gets back the spacing it had, at whatever size.
    s.set(kA, "276");
    s.set({FieldName::B_B}, "");
    EXPECT_EQ(s.text(FieldName::B_B), "40.00");
    s.set({FieldName::C_C}, "");
    EXPECT_EQ(s.text(FieldName::C_C), "38.00");
}

// Entering and leaving a spacing field, then typing the same size into A again, changes nothing,
// at any size and on either mark.
TEST(Spacing, VisitingASpacingChangesNothing) {
    for (const char mark : {'.', ','}) {
        for (const FieldName spacing : {FieldName::B_B, FieldName::C_C}) {
            for (const char* size : {"150", "97.3", "276"}) {
                Started s(mark);
                type_keys(s.calc, kA, with_mark(size, mark));
                const std::vector<std::string> before = s.all_texts();
                s.calc.leave({spacing});
                type_keys(s.calc, kA, with_mark(size, mark));
                EXPECT_EQ(s.all_texts(), before) << base_name(spacing) << " at A = " << size;
            }
        }
    }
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

// The switch back to standard bridling redraws too: the cascade's junctions leave the drawing
// and the results at once, as the start-up kite drew them, without a click on the drawing.
TEST(Modes, BackToStandardDrawsTheStandardKiteAtOnce) {
    Started s;
    const std::vector<DrawOp> standard = s.calc.picture().ops();
    s.calc.click_option(kCascadeBridling);
    ASSERT_NE(s.calc.picture().ops(), standard);
    s.calc.click_option(kStandardBridling);
    EXPECT_EQ(s.calc.picture().ops(), standard);
    EXPECT_TRUE(s.calc.run_complete());
}

// The switch to cascade bridling redraws: the fields show at once the secondaries the cutting
// list gives, and a redraw after it changes nothing.
TEST(Modes, CascadeShowsTheSecondariesAtOnce) {
    for (const char mark : {'.', ','}) {
        Started s(mark);
        s.set(kA, with_mark("150.5", mark));
        const std::string standard_a1 = s.text(bridle(FieldName::A_length, 0));
        s.calc.click_option(kCascadeBridling);
        EXPECT_NE(s.text(bridle(FieldName::A_length, 0)), standard_a1);
        const CuttingList list =
            make_cutting_list(s.kite(), s.calc.results(), WorkshopSettings{}, ListOrigin{});
        int secondaries = 0;
        for (const CutLine& line : list.lines) {
            if (line.kind != LineKind::secondary) {
                continue;
            }
            const Row row = line.name[0] == 'A' ? Row::A : line.name[0] == 'B' ? Row::B : Row::C;
            const int i = std::stoi(line.name.substr(line.name.rfind(' ') + 1)) - 1;
            EXPECT_EQ(s.text({length_field(row), i}), line.finished) << line.name;
            ++secondaries;
        }
        EXPECT_EQ(secondaries, 12 + 6 + 6);
        const std::vector<std::string> shown = s.all_texts();
        s.calc.plot_Click();
        EXPECT_EQ(s.all_texts(), shown);
    }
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
        // The references follow the spacings written, at the reference size.
        EXPECT_DOUBLE_EQ(s.kite().model.C_C_ref, std::stod(c.C_C));
        EXPECT_DOUBLE_EQ(s.kite().model.B_B_ref, std::stod(c.B_B));
    }
}

// After a count change a new master size scales the new count's spacings and the bridles shown
// again, as if the kite had had those counts all along.
TEST(BridleCounts, ANewSizeKeepsTheNewCountsAtTheKitesSize) {
    Started s;
    ASSERT_TRUE(s.calc.bridle_counts_ok("8", "6"));
    s.set(kA, "160");
    EXPECT_EQ(s.text(FieldName::C_C), "14.43");  // 12.45 at A = 138
    EXPECT_EQ(s.text(FieldName::B_B), "26.67");

    // Hidden at one size, shown again at another: the lengths of the size shown.
    Started fresh;
    fresh.set(kA, "160");
    Started t;
    ASSERT_TRUE(t.calc.bridle_counts_ok("6", "4"));
    t.set(kA, "140");
    t.set(kA, "160");
    ASSERT_TRUE(t.calc.bridle_counts_ok("6", "6"));
    for (const int j : {4, 5}) {
        const FieldId id = bridle(FieldName::B_length, j);
        EXPECT_EQ(t.text(id), fresh.text(id)) << control_name(id);
    }
    // C7 and C8 come from their references too, never from the texts they were built with.
    ASSERT_TRUE(fresh.calc.bridle_counts_ok("8", "6"));
    for (const int j : {6, 7}) {
        const FieldId id = bridle(FieldName::C_length, j);
        const double ref = fresh.kite().model.C_length_ref[static_cast<size_t>(j)];
        EXPECT_EQ(fresh.text(id), format_length(160.0 / 138 * ref, '.')) << control_name(id);
        EXPECT_DOUBLE_EQ(fresh.kite().model.C_length_ref[static_cast<size_t>(j)], ref);
    }
}

// OK ends with a redraw, so that every output made after it (the pattern, the cutting list, the
// 3D model, the measured lines) reads the new counts' points, brake flags and all: C7 and C8 are
// brake lines, as their boxes say, and row B ends at B5.
TEST(BridleCounts, OkRedrawsSoEveryOutputReadsTheNewCounts) {
    for (const bool cascade : {false, true}) {
        SCOPED_TRACE(cascade ? "cascade" : "standard");
        Started s;
        if (cascade) {
            s.calc.click_option(kCascadeBridling);
        }
        ASSERT_TRUE(s.calc.bridle_counts_ok("8", "5"));
        EXPECT_TRUE(s.calc.run_complete());
        for (const int j : {6, 7}) {
            EXPECT_EQ(s.check({CheckName::Check_brake_C, j}).value, 1);
            EXPECT_EQ(s.calc.results().C.view().brake_flag[static_cast<size_t>(j + 1)], 1)
                << "C" << j + 1;
        }
        const Pattern pattern = canopy_pattern(s.kite(), s.calc.results(), {});
        std::vector<std::string> tabs;
        for (const TabMark& tab : pattern.pieces.back().tabs) {
            tabs.push_back(tab_text(tab));
        }
        EXPECT_EQ(tabs,
                  (std::vector<std::string>{"B1", "B2", "B3", "B4", "B5", "C1", "C2", "C3", "C4",
                                            "C5 brake", "C6 brake", "C7 brake", "C8 brake"}));
        // The redraw belongs to OK's step: one Undo is back at the counts before.
        ASSERT_TRUE(s.calc.undo());
        EXPECT_EQ(s.kite().model.C_bridles, 6);
        EXPECT_EQ(s.kite().model.B_bridles, 6);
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

// In cascade bridling a bridle shown again gets its standard length at the kite's size, which the
// next redraw starts from and switching back to standard bridling shows.
TEST(BridleCounts, ANewEntryInCascadeGetsItsStandardLengthAtTheKitesSize) {
    Started s;
    s.set(kA, "150");
    s.calc.click_option(kCascadeBridling);
    // The reference as OK finds it: the redraw OK ends with solves the cascade again.
    const double ref = s.kite().model.C_length_ref[6];
    ASSERT_TRUE(s.calc.bridle_counts_ok("7", "6"));
    const std::string length = format_length(150.0 / 138 * ref, '.');
    EXPECT_DOUBLE_EQ(s.kite().model.C_length_std[6], std::stod(length));
    // Shown in cascade bridling, it is locked like the other secondaries.
    EXPECT_FALSE(s.field({FieldName::C_length, 6}).enabled);
    EXPECT_FALSE(s.check({CheckName::Check_brake_C, 6}).enabled);
    s.calc.plot_Click();
    EXPECT_TRUE(s.calc.run_complete());
    s.calc.click_option(kStandardBridling);
    EXPECT_EQ(s.text({FieldName::C_length, 6}), length);

    // Hidden in cascade bridling and shown again in standard, a bridle can be typed in.
    s.calc.click_option(kCascadeBridling);
    ASSERT_TRUE(s.calc.bridle_counts_ok("7", "4"));
    s.calc.click_option(kStandardBridling);
    ASSERT_TRUE(s.calc.bridle_counts_ok("7", "6"));
    EXPECT_TRUE(s.field({FieldName::B_length, 5}).enabled);
    EXPECT_TRUE(s.check({CheckName::Check_brake_B, 5}).enabled);
    EXPECT_TRUE(type_keys(s.calc, {FieldName::B_length, 5}, "130"));
    EXPECT_EQ(s.text({FieldName::B_length, 5}), "130.00");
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
    EXPECT_EQ(t.platform.beeps, 0);  // "." goes in as this machine's mark
    EXPECT_EQ(t.text(kA), "1,50");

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

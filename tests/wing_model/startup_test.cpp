#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

struct StartText {
    FieldId id;
    const char* text;
};

const StartText kStartTexts[] = {
    {{FieldName::A}, "138.00"},
    {{FieldName::B}, "92.00"},
    {{FieldName::C}, "57.16"},
    {{FieldName::D}, "206.32"},
    {{FieldName::E}, "149.37"},
    {{FieldName::F}, "138.00"},
    {{FieldName::G}, "57.16"},
    {{FieldName::H}, "12.00"},
    {{FieldName::I}, "93.02"},
    {{FieldName::K}, "2.30"},
    {{FieldName::L}, "15.33"},
    {{FieldName::M}, "11.46"},
    {{FieldName::N}, "4.97"},
    {{FieldName::T}, "6.00"},
    {{FieldName::surface}, "2.85"},
    {{FieldName::handle, 0}, "25.00"},
    {{FieldName::A_A}, "11.50"},
    {{FieldName::B_B}, "23.00"},
    {{FieldName::C_C}, "19.00"},
    {{FieldName::A_pri}, "88.50"},
    {{FieldName::B_pri}, "88.50"},
    {{FieldName::C_pri}, "88.50"},
    {{FieldName::A_length, 0}, "162.90"},
    {{FieldName::A_length, 4}, "169.79"},
    {{FieldName::A_length, 11}, "152.39"},
    {{FieldName::B_length, 4}, "137.70"},
    {{FieldName::B_length, 5}, "129.60"},
    {{FieldName::C_length, 5}, "139.15"},
    {{FieldName::C_length, 6}, "152.71"},
    {{FieldName::C_length, 7}, "144.51"},
    // The start-up kite's profile, standard bridling.
    {{FieldName::AoA}, "6.5°"},
    {{FieldName::Thickness}, "13.5%"},
};

class StartUp : public ::testing::TestWithParam<char> {};

TEST_P(StartUp, WritesEveryFieldInTheMachinesNotation) {
    const char mark = GetParam();
    Started s(mark);
    for (const auto& [id, text] : kStartTexts) {
        EXPECT_EQ(s.text(id), with_mark(text, mark)) << control_name(id);
    }
    EXPECT_EQ(s.kite().mark.symbol(), mark);
    EXPECT_EQ(s.kite().mark.other(), mark == '.' ? ',' : '.');
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, StartUp, ::testing::Values('.', ','));

TEST(StartUpState, LaysTheWindowOutForStandardBridling) {
    Started s;
    const Form& form = s.kite().form;
    EXPECT_FALSE(s.field({FieldName::I}).visible);
    for (const FieldName pri : {FieldName::A_pri, FieldName::B_pri, FieldName::C_pri}) {
        EXPECT_FALSE(s.field({pri}).visible);
    }
    for (const LabelName pri :
         {LabelName::A_pri_label, LabelName::B_pri_label, LabelName::C_pri_label}) {
        EXPECT_FALSE(form.label({pri}).visible);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.field({FieldName::C_length, i}).visible, i < 6);
        EXPECT_EQ(s.check({CheckName::Check_brake_C, i}).visible, i < 6);
        EXPECT_EQ(s.check({CheckName::Check_brake_C, i}).value, i >= 4 ? 1 : 0);
        EXPECT_EQ(s.check({CheckName::Check_brake_C, i}).enabled, i >= 4);
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s.check({CheckName::Check_brake_A, i}).value, i >= 10 ? 1 : 0);
        EXPECT_EQ(s.check({CheckName::Check_brake_A, i}).enabled, i >= 6);
    }
    EXPECT_TRUE(form.bridling_Option[0]);
    EXPECT_FALSE(form.bridling_Option[1]);
    EXPECT_EQ(s.check({CheckName::Check_show_A}).value, 1);
    EXPECT_EQ(s.check({CheckName::Check_show_B}).value, 0);
    EXPECT_EQ(s.check({CheckName::show_lines}).value, 1);
    EXPECT_TRUE(form.extra_dart.visible);
    EXPECT_TRUE(s.field({FieldName::handle, 0}).visible);
    EXPECT_TRUE(form.label({LabelName::A_profile}).visible);
    EXPECT_FALSE(form.label({LabelName::B_profile}).visible);
    // The hidden C entries have never been through a redraw.
    EXPECT_FALSE(s.field({FieldName::C_length, 6}).color.has_value());
    EXPECT_EQ(s.field({FieldName::C_length, 0}).color, kBlack);
}

TEST(StartUpState, FillsTheReferenceDesignAndTheStandardLengths) {
    Started s;
    const WingModel& m = s.kite().model;
    EXPECT_EQ(m.A_bridles, 12);
    EXPECT_EQ(m.B_bridles, 6);
    EXPECT_EQ(m.C_bridles, 6);
    EXPECT_DOUBLE_EQ(m.L_ref, 92.0 / 6);  // unrounded
    EXPECT_DOUBLE_EQ(m.D_ref, 92.0 + 114.32);
    EXPECT_DOUBLE_EQ(m.A_A_ref, 11.5);
    EXPECT_DOUBLE_EQ(m.B_B_ref, 23.0);
    EXPECT_DOUBLE_EQ(m.C_C_ref, 19.0);
    EXPECT_DOUBLE_EQ(m.A_length_ref[0], 162.9);
    EXPECT_DOUBLE_EQ(m.C_length_ref[6], 152.71);
    EXPECT_DOUBLE_EQ(m.C_length_ref[7], 144.51);
    EXPECT_DOUBLE_EQ(m.A_length_ref[12], 0);
    // Only the slots below the start counts hold lengths.
    EXPECT_DOUBLE_EQ(m.A_length_std[11], 152.39);
    EXPECT_DOUBLE_EQ(m.A_length_std[12], 0);
    EXPECT_DOUBLE_EQ(m.B_length_std[5], 129.6);
    EXPECT_DOUBLE_EQ(m.B_length_std[6], 0);
    EXPECT_DOUBLE_EQ(m.C_length_std[5], 139.15);
    EXPECT_DOUBLE_EQ(m.C_length_std[6], 0);
    EXPECT_EQ(m.help_file, "/opt/hxr4c/Vaxo_HXR4C_calculator.html");
}

}  // namespace
}  // namespace hxr4c::test

/*
 * Builds the window's start state directly on a bare Form, so no change or click handling runs
 * while it is set. Placeholder fields are disabled, and the built-in kite's lengths fill the three
 * length arrays, written with the machine's decimal mark. Check boxes and labels get their start
 * values from two helpers that run last.
 */
#include "wing_model/design_form.h"

#include "wing_model/bridle_rows.h"
#include "wing_model/built_in_kite.h"
#include "wing_model/number_text.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

// The brake boxes (only the outer bridles can carry a brake line; A11, A12, C5 to C8 do), the
// show boxes and show_lines.
void set_design_checks(Form& form) {
    // Disables every brake box before the row's first brake entry: entries 0 to 5 in row A, 0 to 3
    // in rows B and C.
    for (const Row row : kRows) {
        for (int i = 0; i < first_brake_entry(row); ++i) {
            form.check({brake_check(row), i}).enabled = false;
        }
    }
    // Entries 10 and 11 of row A and 4 to 7 of row C start checked.
    form.check({CheckName::Check_brake_A, 10}).value = 1;
    form.check({CheckName::Check_brake_A, 11}).value = 1;
    for (int i = 4; i < 8; ++i) {
        form.check({CheckName::Check_brake_C, i}).value = 1;
    }
    // Row C's entries 6 and 7 are the two past its start count; they are hidden here, as their
    // length fields are in design_form.
    form.check({CheckName::Check_brake_C, 6}).visible = false;
    form.check({CheckName::Check_brake_C, 7}).visible = false;
    form.check({CheckName::Check_show_A}).value = 1;
    form.check({CheckName::show_lines}).value = 1;
}

void set_design_labels(Form& form) {
    form.label({LabelName::A_profile}).caption = HXR4C_TRANSLATABLE("hxr4c::Form", "A profile");
    form.label({LabelName::B_profile}).caption = HXR4C_TRANSLATABLE("hxr4c::Form", "B profile");
    form.label({LabelName::C_profile}).caption = HXR4C_TRANSLATABLE("hxr4c::Form", "C profile");
    form.label({LabelName::handle_label}).caption = HXR4C_TRANSLATABLE("hxr4c::Form", "Handle");
    for (int i = 0; i < 3; ++i) {
        form.label({LabelName::Label3, i}).caption =
            HXR4C_TRANSLATABLE("hxr4c::Form", "bridle length");
    }
    // The primary labels get their captions but start hidden, like the primary fields.
    const char* primaries[] = {HXR4C_TRANSLATABLE("hxr4c::Form", "A primary"),
                               HXR4C_TRANSLATABLE("hxr4c::Form", "B primary"),
                               HXR4C_TRANSLATABLE("hxr4c::Form", "C primary")};
    int n = 0;
    for (const LabelName name :
         {LabelName::A_pri_label, LabelName::B_pri_label, LabelName::C_pri_label}) {
        Label& label = form.label({name});
        label.caption = primaries[n++];
        label.visible = false;
    }
}

}  // namespace

Form design_form(DecimalMark mark) {
    Form form;
    form.caption = kWindowCaption;

    // These scalar fields start disabled, with a placeholder text; B_B and C_C get the same
    // placeholder but stay enabled.
    for (const FieldName name :
         {FieldName::B, FieldName::C, FieldName::D, FieldName::E, FieldName::F, FieldName::G,
          FieldName::H, FieldName::I, FieldName::K, FieldName::L, FieldName::M, FieldName::N,
          FieldName::T, FieldName::surface, FieldName::A_A, FieldName::AoA, FieldName::Thickness}) {
        TextField& f = form.field({name});
        f.text = "Text1";
        f.enabled = false;
    }
    form.field({FieldName::A}).text = format_length(150, mark.symbol());
    form.field({FieldName::B_B}).text = "Text1";
    form.field({FieldName::C_C}).text = "Text1";
    for (const FieldName name : {FieldName::A_pri, FieldName::B_pri, FieldName::C_pri}) {
        TextField& f = form.field({name});
        f.text = format_length(97.83, mark.symbol());
        f.visible = false;
    }
    form.field({FieldName::handle, 0}).text = format_length(25, mark.symbol());

    // Writes a table's values to slots 0 upward. Each built-in table has as many values as its
    // array has entries (12, 6 and 8), and an extra value would hit the Form's range check.
    const auto fill = [&](FieldName name, const auto& lengths) {
        int i = 0;
        for (const double length : lengths) {
            form.field({name, i++}).text = format_length(length, mark.symbol());
        }
    };
    fill(FieldName::A_length, kBuiltInA);
    fill(FieldName::B_length, kBuiltInB);
    fill(FieldName::C_length, kBuiltInC);
    form.field({FieldName::C_length, 6}).visible = false;
    form.field({FieldName::C_length, 7}).visible = false;

    set_design_checks(form);
    set_design_labels(form);
    form.extra_dart.visible = false;
    return form;
}

}  // namespace hxr4c

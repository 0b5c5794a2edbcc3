#include "wing_model/spacing_modes.h"

#include "wing_model/bridle_rows.h"
#include "wing_model/checked_math.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

// The common steps of both spacing commits; the lower bound is tested first, the upper last, each
// on the current text. An emptied field gets back the spacing it had: its reference at the kite's
// size, as the commit of A writes it.
template <typename Lower, typename Upper>
void commit_spacing(Kite& kite, FieldName field, double& reference, Lower lower, Upper upper) {
    if (!kite.try_number({field})) {
        kite.write(field, kite.format(kite.number(FieldName::A) / kite.model.A_ref * reference));
    }
    if (kite.number(field) < lower()) {
        kite.write(field, kite.format(lower()));
    }
    if (kite.number(field) > upper()) {
        kite.write(field, kite.format(upper()));
    }
    reference = spacing_reference(kite, field);
    kite.plot_Click();
}

}  // namespace

double spacing_reference(const Kite& kite, FieldName field) {
    return checked_div(kite.number(field) * kite.model.A_ref, kite.number(FieldName::A));
}

void commit_spacing_B(Kite& kite) {
    const auto F = [&] { return kite.number(FieldName::F); };
    commit_spacing(
        kite, FieldName::B_B, kite.model.B_B_ref, [&] { return F() / 30; },
        [&] { return checked_div(F(), kite.model.B_bridles); });
}

void commit_spacing_C(Kite& kite) {
    const auto E = [&] { return kite.number(FieldName::E); };
    commit_spacing(
        kite, FieldName::C_C, kite.model.C_C_ref, [&] { return E() / 30; },
        [&] { return checked_div(E() + kite.number(FieldName::H) / 3, kite.model.C_bridles); });
}

void set_bridling_mode(Kite& kite) {
    const bool standard = kite.form.standard_bridling();
    Form& form = kite.form;
    for (int i = 0; i < 3; ++i) {
        form.label({LabelName::Label3, i}).caption =
            standard ? HXR4C_TRANSLATABLE("hxr4c::Form", "bridle length")
                     : HXR4C_TRANSLATABLE("hxr4c::Form", "sec. bridle");
    }
    for (const Row row : kRows) {
        const WingModel& m = kite.model;
        for (int i = 0; i < m.bridles(row); ++i) {
            const FieldId id{length_field(row), i};
            form.field(id).enabled = standard;
            if (standard) {
                kite.write(id, kite.format(m.length_std(row)[static_cast<size_t>(i)]));
            }
        }
        const CheckName brake = brake_check(row);
        for (int i = first_brake_entry(row); i < entry_count(brake); ++i) {
            form.check({brake, i}).enabled = standard;
        }
    }
    form.field({FieldName::A}).enabled = standard;
    form.field({FieldName::handle, 0}).enabled = standard;
    for (const LabelName name :
         {LabelName::A_pri_label, LabelName::B_pri_label, LabelName::C_pri_label}) {
        form.label({name}).visible = !standard;
    }
    for (const FieldName name : {FieldName::A_pri, FieldName::B_pri, FieldName::C_pri}) {
        form.field({name}).visible = !standard;
    }
    // Either way the drawing and the fields the solver writes must be the new mode's at once: the
    // cascade's junctions and upper lengths, or their removal on the way back.
    kite.plot_Click();
}

}  // namespace hxr4c

#include "vrml_export/model_inputs.h"

#include "vrml_export/model_failure.h"
#include "wing_model/controls.h"

namespace hxr4c {

namespace {

double field_value(const Kite& kite, FieldName name) {
    if (const auto value = kite.try_number(FieldId{name})) {
        return *value;
    }
    throw ModelFailure("the field " + control_name(FieldId{name}) + " does not hold a number");
}

}  // namespace

ModelInputs read_model_inputs(const Kite& kite, const ProfileResults& results) {
    ModelInputs in;
    in.A = field_value(kite, FieldName::A);
    in.B = field_value(kite, FieldName::B);
    in.C = field_value(kite, FieldName::C);
    in.F = field_value(kite, FieldName::F);
    in.H = field_value(kite, FieldName::H);
    in.T = field_value(kite, FieldName::T);
    in.A_A = field_value(kite, FieldName::A_A);
    in.B_B = field_value(kite, FieldName::B_B);
    in.C_C = field_value(kite, FieldName::C_C);
    in.B_pri = field_value(kite, FieldName::B_pri);
    in.C_pri = field_value(kite, FieldName::C_pri);
    in.A_bridles = kite.model.A_bridles;
    in.B_bridles = kite.model.B_bridles;
    in.C_bridles = kite.model.C_bridles;
    in.A_length_std0 = kite.model.A_length_std[0];
    in.standard_bridling = kite.form.standard_bridling();
    in.results = results;
    return in;
}

}  // namespace hxr4c

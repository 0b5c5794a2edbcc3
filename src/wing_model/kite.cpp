/*
 * Carries out the Kite's writes, check changes and reads on its Form. A write or check that alters
 * a value calls the matching KiteEvents hook before it returns; with no events set, only the state
 * changes. Reads parse the field text with the machine's decimal mark.
 */
#include "wing_model/kite.h"

#include <cmath>

#include "wing_model/run_failure.h"

namespace hxr4c {

std::string Kite::format(double x) const {
    if (!std::isfinite(x)) {
        throw RunFailure("overflow");
    }
    return format_length(x, mark.symbol());
}

void Kite::write(FieldId id, std::string text) {
    TextField& field = form.field(id);
    // An unchanged text sets off nothing; this ends the loop when a change handler writes back the
    // normalised text the field already holds.
    if (field.text == text) {
        return;
    }
    field.text = std::move(text);
    if (events != nullptr) {
        events->field_changed(id);
    }
}

void Kite::set_check(CheckId id, int value) {
    CheckBox& box = form.check(id);
    if (box.value == value) {
        return;
    }
    box.value = value;
    if (events != nullptr) {
        events->check_clicked(id);
    }
}

void Kite::plot_Click() {
    if (events != nullptr) {
        events->plot_Click();
    }
}

std::optional<double> Kite::try_number(FieldId id) const {
    return parse_number(form.field(id).text, mark.symbol());
}

double Kite::number(FieldId id) const {
    if (const auto value = try_number(id)) {
        return *value;
    }
    throw RunFailure("not a number in " + control_name(id));
}

}  // namespace hxr4c

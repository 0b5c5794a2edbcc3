#include "wing_model/field_commits.h"

#include "wing_model/checked_math.h"

namespace hxr4c {

namespace {

// Normalises a field to the two-decimal form of its number; a text that is not a number is
// refilled with `fallback`. The write runs the field's change handling again, which then finds
// the text already in form.
void normalise(Kite& kite, FieldId id, double fallback) {
    const auto value = kite.try_number(id);
    kite.write(id, kite.format(value ? *value : fallback));
}

}  // namespace

void commit_bridle_length(Kite& kite, Row row, int i) {
    const FieldId id{length_field(row), i};
    const std::span<double> ref = kite.model.length_ref(row);
    const auto value = kite.try_number(id);
    if (!value) {
        // Refilled with the reference length unscaled; that write commits again.
        kite.write(id, kite.format(ref[static_cast<size_t>(i)]));
        return;
    }
    kite.write(id, kite.format(*value));
    ref[static_cast<size_t>(i)] =
        checked_div(kite.number(id), kite.number(FieldName::A)) * kite.model.A_ref;
}

void commit_primary(Kite& kite, Row row) {
    normalise(kite, {primary_field(row)}, kite.model.pri_ref(row));
    kite.plot_Click();
}

void commit_handle(Kite& kite, int i) {
    normalise(kite, {FieldName::handle, i}, 25);
    kite.plot_Click();
}

}  // namespace hxr4c

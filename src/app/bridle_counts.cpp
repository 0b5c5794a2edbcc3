#include "app/bridle_counts.h"

#include <algorithm>

#include "wing_model/bridle_rows.h"
#include "wing_model/checked_math.h"
#include "wing_model/number_text.h"
#include "wing_model/spacing_modes.h"

namespace hxr4c {

namespace {

template <size_t N>
bool contains(const std::array<std::string_view, N>& items, std::string_view text) {
    return std::find(items.begin(), items.end(), text) != items.end();
}

// The bridles a larger count shows again, from `before` on, get their lengths at the kite's size
// from their reference lengths, as the commit of A writes them: the texts they were hidden with
// belong to the size the kite had then. In standard bridling the length goes into the field, whose
// change handling runs as for a typed length; in cascade bridling the fields show secondaries. In
// both it becomes the stored standard length: the next redraw starts from it in cascade, and a
// dimension file written before any redraw must not carry a bridle of no length. The field and its
// brake box take the mode's state, whichever mode they were hidden in.
void bring_back_bridles(Kite& kite, Row row, int before) {
    WingModel& m = kite.model;
    const bool standard = kite.form.standard_bridling();
    for (int i = before; i < m.bridles(row); ++i) {
        const auto slot = static_cast<size_t>(i);
        const FieldId id{length_field(row), i};
        kite.form.field(id).enabled = standard;
        if (i >= first_brake_entry(row)) {
            kite.form.check({brake_check(row), i}).enabled = standard;
        }
        const std::string length =
            kite.format(kite.number(FieldName::A) / m.A_ref * m.length_ref(row)[slot]);
        if (standard) {
            kite.write(id, length);
        }
        m.length_std(row)[slot] = parse_number(length, kite.mark.symbol()).value_or(0);
    }
}

}  // namespace

BridleCountTexts bridle_counts_on_open(const WingModel& model) {
    return {std::to_string(model.C_bridles), std::to_string(model.B_bridles)};
}

bool is_c_bridles_item(std::string_view text) { return contains(kCBridlesItems, text); }
bool is_b_bridles_item(std::string_view text) { return contains(kBBridlesItems, text); }

bool apply_bridle_counts(Kite& kite, std::string_view c_text, std::string_view b_text) {
    if (!is_c_bridles_item(c_text) || !is_b_bridles_item(b_text)) {
        return false;
    }
    WingModel& m = kite.model;
    // The items are whole numbers, so reading them needs no rounding.
    const int c_before = m.C_bridles;
    m.C_bridles = static_cast<std::int16_t>(c_text.front() - '0');
    show_bridles_in_use(kite.form, Row::C, m.C_bridles);
    bring_back_bridles(kite, Row::C, c_before);
    kite.write(FieldName::C_C, kite.format(checked_div(kite.number(FieldName::E), m.A_bridles) * 7 /
                                           (m.C_bridles - 1)));
    m.C_C_ref = spacing_reference(kite, FieldName::C_C);
    const int b_before = m.B_bridles;
    m.B_bridles = static_cast<std::int16_t>(b_text.front() - '0');
    show_bridles_in_use(kite.form, Row::B, m.B_bridles);
    bring_back_bridles(kite, Row::B, b_before);
    kite.write(FieldName::B_B, kite.format(kite.number(FieldName::F) / m.B_bridles));
    m.B_B_ref = spacing_reference(kite, FieldName::B_B);
    return true;
}

}  // namespace hxr4c

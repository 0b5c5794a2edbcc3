#include "app/bridle_counts.h"

#include <algorithm>

#include "wing_model/bridle_rows.h"
#include "wing_model/checked_math.h"

namespace hxr4c {

namespace {

template <size_t N>
bool contains(const std::array<std::string_view, N>& items, std::string_view text) {
    return std::find(items.begin(), items.end(), text) != items.end();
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
    m.C_bridles = static_cast<std::int16_t>(c_text.front() - '0');
    show_bridles_in_use(kite.form, Row::C, m.C_bridles);
    kite.write(FieldName::C_C, kite.format(checked_div(kite.number(FieldName::E), m.A_bridles) * 7 /
                                           (m.C_bridles - 1)));
    m.B_bridles = static_cast<std::int16_t>(b_text.front() - '0');
    show_bridles_in_use(kite.form, Row::B, m.B_bridles);
    kite.write(FieldName::B_B, kite.format(kite.number(FieldName::F) / m.B_bridles));
    return true;
}

}  // namespace hxr4c

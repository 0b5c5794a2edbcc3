/*
 * Filters keys typed into the numeric fields, and checks whether pasted text could have been
 * typed.
 */
#include "wing_model/key_filter.h"

#include <algorithm>

#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

bool is_digit(int key) { return key >= '0' && key <= '9'; }

}  // namespace

KeyOutcome filter_key(std::string_view text, Caret caret, int& key, char decimal_separator) {
    // Both marks become the machine's, and the caller sees the changed key through the reference.
    if (key == '.' || key == ',') {
        key = static_cast<unsigned char>(decimal_separator);
    }
    if (!is_digit(key) && key != kBackspace && key != decimal_separator) {
        return KeyOutcome::refuse;
    }
    // A second separator is refused unless the caret, with nothing selected, stands just before
    // the existing one: in "150,5" with the caret at 3, it steps over.
    if (key == decimal_separator && text.find(decimal_separator) != std::string_view::npos) {
        const bool mark_after_caret = !caret.has_selection() && caret.position < text.size() &&
                                      text[caret.position] == decimal_separator;
        return mark_after_caret ? KeyOutcome::step_over : KeyOutcome::refuse;
    }
    return KeyOutcome::apply;
}

bool is_typed_number(std::string_view text, char decimal_separator) {
    const bool typeable = std::all_of(
        text.begin(), text.end(), [&](char c) { return is_digit(c) || c == decimal_separator; });
    // The character check alone passes a lone separator, so the text must also parse.
    return typeable && parse_number(text, decimal_separator).has_value();
}

}  // namespace hxr4c

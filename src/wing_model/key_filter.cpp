#include "wing_model/key_filter.h"

namespace hxr4c {

namespace {

bool is_digit(int key) { return key >= '0' && key <= '9'; }

}  // namespace

KeyOutcome filter_key(std::string_view text, Caret caret, int key, char decimal_separator) {
    if (!is_digit(key) && key != kBackspace && key != decimal_separator) {
        return KeyOutcome::refuse;
    }
    if (key == decimal_separator && text.find(decimal_separator) != std::string_view::npos) {
        const bool mark_after_caret = !caret.has_selection() && caret.position < text.size() &&
                                      text[caret.position] == decimal_separator;
        return mark_after_caret ? KeyOutcome::step_over : KeyOutcome::refuse;
    }
    return KeyOutcome::apply;
}

}  // namespace hxr4c

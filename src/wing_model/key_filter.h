#pragma once

#include <cstddef>
#include <string_view>

namespace hxr4c {

inline constexpr int kBackspace = 8;

// Where the caret stands in a field and what is selected, in bytes of the field's text. The
// selection runs between `selection_start` and `position`, in either order; nothing is selected
// when the two are equal.
struct Caret {
    size_t position = 0;
    size_t selection_start = 0;
    bool has_selection() const { return selection_start != position; }
};

// What the field does with a typed key.
enum class KeyOutcome {
    apply,      // the character goes in (over the selection), or backspace deletes
    step_over,  // the caret moves past the decimal mark just after it; the text stays
    refuse,     // nothing changes, and the caller beeps once
};

// The key filter of every editable numeric field: digits, backspace and one decimal separator
// pass; anything else is refused. `text` is the field's whole current text, so a separator typed
// over a selection is refused while the text holds one. A length field is rewritten to two
// decimals on every change, which leaves the caret just before the mark after "170": a separator
// typed there steps over the mark instead of being refused, so "170.5" gives 170.50.
KeyOutcome filter_key(std::string_view text, Caret caret, int key, char decimal_separator);

// Whether `text` is a number the key filter lets a user type: digits with at most one decimal
// separator, and at least one digit. A paste of anything else is handled as an emptied field.
bool is_typed_number(std::string_view text, char decimal_separator);

}  // namespace hxr4c

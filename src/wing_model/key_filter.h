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
// pass; anything else is refused. A typed "." or "," is the machine's separator whichever key the
// keyboard has for it (a builder types "150.5" on a machine that writes "150,5"): `key` is then
// changed to `decimal_separator`, which is what the field takes. `text` is the field's whole
// current text, so a separator typed over a selection is refused while the text holds one. A
// separator typed just before the text's own mark steps over it instead of being refused.
KeyOutcome filter_key(std::string_view text, Caret caret, int& key, char decimal_separator);

// Whether `text` is a number the key filter lets a user type: digits with at most one decimal
// separator, and at least one digit. A paste of anything else is handled as an emptied field.
bool is_typed_number(std::string_view text, char decimal_separator);

}  // namespace hxr4c

#pragma once

#include <string_view>

namespace hxr4c {

inline constexpr int kBackspace = 8;

// The key filter of every editable numeric field: digits, backspace and one decimal separator
// pass; anything else is refused. `text` is the field's whole current text. Returns the key to
// apply, or 0 when the key is refused (the caller then beeps once).
int filter_key(std::string_view text, int key, char decimal_separator);

}  // namespace hxr4c

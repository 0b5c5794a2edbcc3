#pragma once
// Typing into a field as a user does: entering it selects its whole text, each key passes the key
// filter, an accepted character replaces the selection or goes in at the caret, the field's change
// handling runs on the new text, and the caret stays just after the typed character. A decimal
// mark typed just before the mark of a rewritten text ("170" shown as "170.00") steps over it.

#include <string_view>

#include "app/calculator.h"

namespace hxr4c {

// Enters the field (whole text selected), types `keys` one character at a time, then leaves the
// field. Returns false, changing nothing, when the field is disabled or hidden.
bool type_keys(Calculator& calculator, FieldId id, std::string_view keys);

}  // namespace hxr4c

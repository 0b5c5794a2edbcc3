#pragma once
// Typing into a field as a user does: entering it selects its whole text, each key passes the key
// filter, an accepted character replaces the selection or goes in at the caret, the field's change
// handling runs on the new text, and the caret stays just after the typed character. The field
// shows exactly what was typed until it is left; a decimal mark of either kind goes in as the
// machine's.

#include <optional>
#include <string_view>

#include "app/calculator.h"

namespace hxr4c {

// Enters the field (whole text selected), types `keys` one character at a time, then leaves the
// field. Returns false, changing nothing, when the field is disabled or hidden.
bool type_keys(Calculator& calculator, FieldId id, std::string_view keys);

// One key (a character's code, or kBackspace) typed into the field at `caret` in its shown text,
// as the field being typed into takes it: the caret after it, or nothing when the key was
// refused (it beeped) or the field cannot be typed into.
std::optional<Caret> type_key(Calculator& calculator, FieldId id, int key, Caret caret);

// Types `keys` ("\b" is Backspace) into the field from `caret` in its shown text, as keys pressed
// while the focus is in it (a click placed the caret), and does not leave the field.
bool type_at(Calculator& calculator, FieldId id, std::string_view keys, Caret caret);

}  // namespace hxr4c

#pragma once
// Typing into a field as a user does: entering it selects its whole text, each key passes the key
// filter, an accepted character replaces the selection or goes in at the caret, the field's change
// handling runs on the new text, and the caret stays just after the typed character.

#include <string_view>

#include "window/calculator.h"

namespace hxr4c {

// The caret and selection of the field being typed in, in bytes of its text.
struct Caret {
    size_t position = 0;
    size_t selection_start = 0;  // the selection is [selection_start, position)
    bool has_selection() const { return selection_start != position; }
};

// Applies one accepted key to a text: a character or backspace replaces the selection, or a
// character goes in at the caret, or backspace takes the character before it.
void apply_key(std::string& text, Caret& caret, int key);

// Enters the field (whole text selected), types `keys` one character at a time, then leaves the
// field. Returns false, changing nothing, when the field is disabled or hidden.
bool type_keys(Calculator& calculator, FieldId id, std::string_view keys);

}  // namespace hxr4c

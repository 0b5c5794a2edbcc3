#include "app/typing.h"

#include <algorithm>

#include "wing_model/key_filter.h"

namespace hxr4c {

namespace {

// The code of the character starting at `pos` of a UTF-8 text, and its length in bytes.
int next_key(std::string_view keys, size_t pos, size_t& length) {
    const auto lead = static_cast<unsigned char>(keys[pos]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, keys.size() - pos);
    if (length == 1) {
        return lead;
    }
    int code = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(keys[pos + i]) & 0x3F);
    }
    return code;
}

// Applies one accepted key to a text: a character or backspace replaces the selection, or a
// character goes in at the caret, or backspace takes the character before it.
void apply_key(std::string& text, Caret& caret, int key) {
    const size_t from = std::min(caret.selection_start, caret.position);
    const size_t to = std::max(caret.selection_start, caret.position);
    if (key == kBackspace) {
        if (from != to) {
            text.erase(from, to - from);
            caret.position = from;
        } else if (from > 0) {
            text.erase(from - 1, 1);
            caret.position = from - 1;
        }
    } else {
        text.replace(from, to - from, 1, static_cast<char>(key));
        caret.position = from + 1;
    }
    caret.selection_start = caret.position;
}

bool can_type(const Calculator& calculator, FieldId id) {
    const TextField& field = calculator.kite().form.field(id);
    return Calculator::is_editable(id) && field.enabled && field.visible;
}

// One key into a field that takes keys; see type_key.
std::optional<Caret> press_key(Calculator& calculator, FieldId id, int key, Caret caret) {
    const KeyOutcome outcome = calculator.key_press(id, key, caret);
    if (outcome == KeyOutcome::refuse) {
        return std::nullopt;
    }
    if (outcome == KeyOutcome::step_over) {
        caret.position += 1;  // the mark is one byte
        caret.selection_start = caret.position;
        return caret;
    }
    // The keys go into the text as the field shows it, which is what was typed: the field's
    // change handling works on the kite's copy and never moves the caret.
    std::string text = calculator.shown_text(id);
    apply_key(text, caret, key);
    calculator.edit(id, text);
    return caret;
}

}  // namespace

std::optional<Caret> type_key(Calculator& calculator, FieldId id, int key, Caret caret) {
    if (!can_type(calculator, id)) {
        return std::nullopt;
    }
    return press_key(calculator, id, key, caret);
}

bool type_at(Calculator& calculator, FieldId id, std::string_view keys, Caret caret) {
    if (!can_type(calculator, id)) {
        return false;
    }
    for (size_t pos = 0; pos < keys.size();) {
        size_t length = 1;
        const int key = next_key(keys, pos, length);
        pos += length;
        if (const auto after = press_key(calculator, id, key, caret)) {
            caret = *after;
        }
    }
    return true;
}

bool type_keys(Calculator& calculator, FieldId id, std::string_view keys) {
    if (!type_at(calculator, id, keys, Caret{calculator.shown_text(id).size(), 0})) {
        return false;
    }
    calculator.leave(id);
    return true;
}

}  // namespace hxr4c

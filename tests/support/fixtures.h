#pragma once
// A started calculator on a recording platform, and short ways to read and drive its form: every
// test begins from the kite the window shows at start-up, in one line, with all the calculator
// says and saves kept for the test to check.

#include <memory>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "support/recording_platform.h"

namespace hxr4c::test {

struct Started {
    explicit Started(char mark = '.');
    RecordingPlatform platform;
    Calculator calc;

    Kite& kite() { return calc.kite(); }
    const std::string& text(FieldId id) { return calc.kite().form.field(id).text; }
    const std::string& text(FieldName name) { return text(FieldId{name}); }
    TextField& field(FieldId id) { return calc.kite().form.field(id); }
    CheckBox& check(CheckId id) { return calc.kite().form.check(id); }
    // Every field's text, in the form's order: two windows that show the same compare equal.
    std::vector<std::string> all_texts();
    // A paste of `text` into the field, then leaving it.
    void set(FieldId id, const std::string& text);
    // Puts the calculator back to `state` (nothing to undo) and forgets the files, messages and
    // dialogs the platform recorded: a fresh start for the next input of a fuzzer.
    void start_again(const CalculatorState& state);
};

// Texts with the decimal mark swapped to `mark` ("162.90" to "162,90").
std::string with_mark(std::string text, char mark);

// Every field a user can type into, in the form's order: what random users pick from.
std::vector<FieldId> editable_fields();

}  // namespace hxr4c::test

/*
 * Starts a calculator for tests and changes its form through the calculator's own edit and leave
 * calls, as a user would.
 */
#include "support/fixtures.h"

namespace hxr4c::test {

// The platform is declared before calc, so it exists when calc is built with it.
Started::Started(char mark) : calc(platform, DecimalMark(mark), "/opt/hxr4c") { calc.start(); }

void Started::set(FieldId id, const std::string& text) {
    calc.edit(id, text);
    calc.leave(id);
}

std::vector<std::string> Started::all_texts() {
    std::vector<std::string> texts;
    for (const FieldId id : Form::all_fields()) {
        texts.push_back(text(id));
    }
    return texts;
}

void Started::start_again(const CalculatorState& state) {
    calc.take_over(state);
    platform.files.clear();
    platform.messages.clear();
    platform.dialogs.clear();
}

std::vector<FieldId> editable_fields() {
    std::vector<FieldId> ids;
    for (const FieldId id : Form::all_fields()) {
        if (Calculator::is_editable(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Both marks become `mark`, so with '.' the text "1,5" becomes "1.5".
std::string with_mark(std::string text, char mark) {
    for (char& c : text) {
        if (c == '.' || c == ',') {
            c = mark;
        }
    }
    return text;
}

}  // namespace hxr4c::test

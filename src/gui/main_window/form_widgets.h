#pragma once
// The widgets that show the form's controls, found by the control's name, and the one operation
// that copies the whole form state onto them.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <map>

#include "app/calculator.h"
#include "gui/main_window/number_field.h"
#include "wing_model/form.h"

namespace hxr4c {

struct FormWidgets {
    std::map<FieldId, NumberField*> fields;
    std::map<CheckId, QCheckBox*> checks;
    std::map<LabelId, QLabel*> labels;
    // The caption beside a field that has no label of its own in the form ("A4", "B = "): it
    // comes and goes with its field.
    std::map<FieldId, QLabel*> field_captions;
    std::array<QRadioButton*, 2> bridling_Option{};
    QWidget* extra_dart = nullptr;
};

// A caption the form holds (`Label3`, "A profile", ...) in the window's language.
QString form_text(const std::string& text);

// The window's caption for the form's, in the window's language; a file's name in it is kept,
// followed by the place of Qt's modified mark.
QString window_caption(const std::string& caption);

// Copies text, enabled, visible and text colour of every field, the check boxes, the option pair,
// the labels and the extra dart from the calculator's form. The field being typed into shows its
// text as typed. Signals are blocked while writing, so nothing is sent back; a field whose text is
// unchanged keeps its caret and selection.
void show_form(const Calculator& calculator, FormWidgets& widgets);

}  // namespace hxr4c

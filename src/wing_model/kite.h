#pragma once
// The state every rule of the kite acts on: the numbers of WingModel and the window's controls,
// with the hooks through which a write runs the written control's own handling.

#include <optional>
#include <string>

#include "wing_model/decimal_mark.h"
#include "wing_model/form.h"
#include "wing_model/number_text.h"
#include "wing_model/wing_model.h"

namespace hxr4c {

// What a program write sets off: the change handling of a field, the click handling of a check
// box, and the one recompute and redraw, plot_Click. The window logic implements it.
class KiteEvents {
public:
    virtual void field_changed(FieldId id) = 0;
    virtual void check_clicked(CheckId id) = 0;
    virtual void plot_Click() = 0;

protected:
    ~KiteEvents() = default;
};

struct Kite {
    WingModel model;
    Form form;
    // The machine's decimal mark: every length the kite shows or reads has it.
    DecimalMark mark;
    KiteEvents* events = nullptr;

    // format_length with the machine's decimal mark. A number that is not finite never reaches a
    // field: it is a RunFailure (an overflow) of the running command.
    std::string format(double x) const;

    // Writes a field's text; when the text changes, its change handling runs before this returns,
    // exactly as for a keystroke.
    void write(FieldId id, std::string text);
    void write(FieldName name, std::string text) { write(FieldId{name}, std::move(text)); }

    // Sets a check box; when the value changes, its click handling runs before this returns.
    void set_check(CheckId id, int value);

    // The recompute and redraw.
    void plot_Click();

    const std::string& text(FieldId id) const { return form.field(id).text; }
    const std::string& text(FieldName name) const { return form.field(FieldId{name}).text; }

    // A field's value read with the machine's decimal mark; a text that is not a number is a
    // RunFailure of the running command.
    double number(FieldId id) const;
    double number(FieldName name) const { return number(FieldId{name}); }
    std::optional<double> try_number(FieldId id) const;
};

}  // namespace hxr4c

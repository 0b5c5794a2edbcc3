#pragma once
// Options > Size for a surface: asks for the canopy's surface in m², typed as the window's fields
// are typed (the machine's decimal mark, the same key filter). The dialog itself applies nothing.

#include <QDialog>
#include <functional>

class QLabel;

#include "gui/main_window/number_field.h"

namespace hxr4c {

class SurfaceDialog : public QDialog, private FieldEvents {
    Q_OBJECT
public:
    // `surface`: the text first shown, the kite's surface; `beep` sounds for a refused key.
    SurfaceDialog(const QString& surface, char decimal_mark, std::function<void()> beep,
                  QWidget* parent = nullptr);

    QString surface() const { return field_->text(); }
    NumberField* field() const { return field_; }

    // OK with an empty field says what is missing and keeps the dialog open.
    void accept() override;

private:
    KeyOutcome key_typed(FieldId id, int& key, Caret caret) override;
    void text_edited(NumberField& field, const QString& text, bool typed) override;
    void field_left(FieldId) override {}

    char mark_;
    std::function<void()> beep_;
    NumberField* field_;
    QLabel* note_;
};

}  // namespace hxr4c

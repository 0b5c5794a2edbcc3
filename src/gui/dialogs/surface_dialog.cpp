#include "gui/dialogs/surface_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace hxr4c {

SurfaceDialog::SurfaceDialog(const QString& surface, char decimal_mark, std::function<void()> beep,
                             QWidget* parent)
    : QDialog(parent), mark_(decimal_mark), beep_(std::move(beep)) {
    setObjectName("size_for_surface_dialog");
    setWindowTitle(tr("Size for a surface"));
    field_ = new NumberField(FieldId{FieldName::surface}, *this, this);
    // Not the window's own `surface` field, which only shows the result.
    field_->setObjectName("surface_m2");
    field_->setText(surface);
    field_->selectAll();
    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("The kite's master size A follows the canopy's surface.")));
    layout->addRow(tr("&Surface (m²):"), field_);
    note_ = new QLabel(this);
    note_->setObjectName("surface_note");
    note_->hide();
    layout->addRow(note_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    field_->setFocus();
}

void SurfaceDialog::accept() {
    if (field_->text().trimmed().isEmpty()) {
        note_->setText(tr("Type the canopy's surface in m², then press OK."));
        note_->show();
        if (beep_) {
            beep_();
        }
        field_->setFocus();
        return;
    }
    QDialog::accept();
}

KeyOutcome SurfaceDialog::key_typed(FieldId, int& key, Caret caret) {
    // Enter and Escape answer the dialog; every other key goes through the fields' key filter.
    if (key == '\r' || key == 27) {
        return KeyOutcome::apply;
    }
    const KeyOutcome outcome = filter_key(field_->text().toStdString(), caret, key, mark_);
    if (outcome == KeyOutcome::refuse && beep_) {
        beep_();
    }
    return outcome;
}

void SurfaceDialog::text_edited(NumberField& field, const QString& text, bool typed) {
    // A paste of anything but a number the user could type empties the field, as in the window.
    if (!typed && !is_typed_number(text.toStdString(), mark_)) {
        field.clear();
    }
}

}  // namespace hxr4c

#include "window/qt/number_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "wing_model/key_filter.h"

namespace hxr4c {

namespace {

// The field's own editing commands, which change the text as one edit or not at all; the key
// filter does not see them. Undo and redo are not among them: they are control characters.
bool is_edit_command(const QKeyEvent* event) {
    return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::SelectAll);
}

// The character a key press delivers, as the key filter reads it, or -1 for keys that deliver
// none (the arrows, Home, End, Delete, function keys, a modifier alone).
int character_code(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace: return kBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return '\r';
        case Qt::Key_Escape: return 27;
        case Qt::Key_Delete: return -1;
        default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty()) {
        return text.front().unicode();
    }
    // Ctrl with a letter is a control character even where the platform gives no text for it.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_Z) {
        return event->key() - Qt::Key_A + 1;
    }
    return -1;
}

}  // namespace

NumberField::NumberField(FieldId id, FieldEvents& events, QWidget* parent)
    : QLineEdit(parent), id_(id), events_(events) {
    setObjectName(QString::fromStdString(control_name(id)));
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { events_.text_edited(*this, text); });
}

QSize NumberField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QMargins text = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // A line of text in the frame, with QLineEdit's own inner margin (2 pixels a side across, 1
    // pixel above and below) and no more: the bridle table and the pictures hold many fields.
    const int width = metrics.horizontalAdvance(QStringLiteral("8888.88")) + 4 + text.left() +
                      text.right() + 2 * frame;
    const int height = metrics.height() + 2 + text.top() + text.bottom() + 2 * frame;
    return {width, height};
}

bool NumberField::event(QEvent* event) {
    // The window's Ctrl shortcuts (Copy among them) win over the field's own, as menu
    // shortcuts did in the calculator's first toolkit; only paste, cut and select-all stay the
    // field's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::ControlModifier) && !is_edit_command(key)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (is_edit_command(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int code = character_code(event);
    if (code >= 0 && events_.key_typed(id_, code) == 0) {
        // Refused: nothing is inserted, and Enter commits nothing either.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Leaving is the user's move to another control. An opening menu, a dialog or another
    // application takes the focus only for a while; the menu commands leave the field themselves.
    switch (event->reason()) {
        case Qt::PopupFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::MenuBarFocusReason: return;
        default: events_.field_left(id_);
    }
}

}  // namespace hxr4c

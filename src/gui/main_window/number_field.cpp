#include "gui/main_window/number_field.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "wing_model/key_filter.h"

namespace hxr4c {

namespace {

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
    // Ctrl with a letter is a control character (Ctrl+V is 22), whatever text the platform gives
    // with it. Ctrl+Alt is left alone: some keyboards type characters with it.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) &&
        event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        return event->key() - Qt::Key_A + 1;
    }
    const QString text = event->text();
    return text.isEmpty() ? -1 : text.front().unicode();
}

// The line edit's own Undo and Redo in its standard menu: named "edit-undo" and "edit-redo" from
// Qt 6.5 on, and before that the first two items of the menu of a field that can be edited.
QList<QAction*> own_history_items(const QMenu& menu, bool read_only) {
    QList<QAction*> own;
    for (const char* name : {"edit-undo", "edit-redo"}) {
        if (auto* item = menu.findChild<QAction*>(QLatin1String(name))) {
            own.append(item);
        }
    }
    const QList<QAction*> items = menu.actions();
    if (own.isEmpty() && !read_only && items.size() > 2) {
        own = items.mid(0, 2);
    }
    return own;
}

}  // namespace

NumberField::NumberField(FieldId id, FieldEvents& events, QWidget* parent)
    : QLineEdit(parent), id_(id), events_(events) {
    setObjectName(QString::fromStdString(control_name(id)));
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { events_.text_edited(*this, text, typing_); });
    connect(this, &QLineEdit::textChanged, this, [this] { fit_text(); });
}

void NumberField::show_text(const QString& text) {
    if (text != this->text()) {
        setText(text);
        // The window shows its texts with the field's signals blocked.
        fit_text();
    }
}

void NumberField::fit_text() {
    if (text_room() != text_room_) {
        updateGeometry();
        // A field placed on a picture sits in a box with its caption: the box grows too.
        if (parentWidget() != nullptr && !parentWidget()->isWindow()) {
            parentWidget()->updateGeometry();
        }
    }
}

int NumberField::text_room() const {
    return std::max(reference_room(), fontMetrics().horizontalAdvance(text()));
}

int NumberField::reference_room() const {
    const int dpi = logicalDpiY();
    if (reference_room_ < 0 || reference_dpi_ != dpi || reference_font_ != font()) {
        reference_room_ = fontMetrics().horizontalAdvance(QStringLiteral("8888.88"));
        reference_font_ = font();
        reference_dpi_ = dpi;
    }
    return reference_room_;
}

QSize NumberField::sizeHint() const {
    text_room_ = text_room();
    return size_for(text_room_);
}

QSize NumberField::minimumSizeHint() const { return size_for(reference_room()); }

QSize NumberField::size_for(int text_width) const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QMargins text = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // A line of text in the frame, with QLineEdit's own inner margin (2 pixels a side across, 1
    // pixel above and below) and no more: the bridle table and the pictures hold many fields.
    const int inner = text_width + 4 + text.left() + text.right();
    const int height = metrics.height() + 2 + text.top() + text.bottom() + 2 * frame;
    // The style's own frame around the text: Fusion's and the Windows styles' can be thicker
    // than the default frame width says.
    const int width =
        std::max(inner + 2 * frame,
                 style()
                     ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, height), this)
                     .width());
    return {width, height};
}

Caret NumberField::caret() const {
    const QString shown = text();
    const auto bytes = [&](int index) {
        return static_cast<size_t>(shown.left(index).toUtf8().size());
    };
    const int position = cursorPosition();
    int anchor = position;
    if (hasSelectedText()) {
        anchor = selectionStart() == position ? selectionEnd() : selectionStart();
    }
    return {bytes(position), bytes(anchor)};
}

bool NumberField::event(QEvent* event) {
    // The window's Ctrl shortcuts (Copy among them) win over the field, as menu shortcuts did in
    // the calculator's first toolkit; any other Ctrl key reaches the key filter as a control
    // character, so Ctrl+V, Ctrl+X and Ctrl+A do not paste, cut or select.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    const int typed = character_code(event);
    int code = typed;
    if (code >= 0) {
        switch (events_.key_typed(id_, code, caret())) {
            case KeyOutcome::refuse:
                // Nothing is inserted, and Enter commits nothing either.
                event->accept();
                return;
            case KeyOutcome::step_over:
                setCursorPosition(cursorPosition() + 1);
                event->accept();
                return;
            case KeyOutcome::apply: break;
        }
    }
    // Shift+Insert pastes without a character: its text comes from elsewhere.
    const QScopedValueRollback typing(typing_, !event->matches(QKeySequence::Paste));
    if (code != typed) {
        // "." typed where the machine writes "," (or the other way round) goes in as the
        // machine's mark.
        QKeyEvent mark(event->type(), code == ',' ? Qt::Key_Comma : Qt::Key_Period,
                       event->modifiers(), QString(QChar(code)));
        QLineEdit::keyPressEvent(&mark);
        event->setAccepted(mark.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Ctrl+V, Ctrl+X and the like are refused by the key filter here: the menu's items keep
    // their captions without them.
    for (QAction* item : menu->actions()) {
        item->setText(item->text().section(QLatin1Char('\t'), 0, 0));
    }
    // The line edit's Undo and Redo give way to the window's, in their place.
    const QList<QAction*> history = events_.history_actions();
    for (QAction* own : own_history_items(*menu, isReadOnly())) {
        menu->removeAction(own);
    }
    const QList<QAction*> items = menu->actions();
    menu->insertActions(items.isEmpty() ? nullptr : items.front(), history);
    if (history.isEmpty() && !items.isEmpty() && items.front()->isSeparator()) {
        menu->removeAction(items.front());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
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

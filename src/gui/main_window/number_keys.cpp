#include "gui/main_window/number_keys.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "wing_model/key_filter.h"

namespace hxr4c {

namespace {

// What is typed into: the line edit itself, or the one inside a spin box.
QLineEdit* edit_of(QObject* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        return edit;
    }
    return field->findChild<QLineEdit*>();
}

// The text around the number that a spin box shows and the user does not type.
std::pair<QString, QString> decoration(QObject* field) {
    if (const auto* box = qobject_cast<QDoubleSpinBox*>(field)) {
        return {box->prefix(), box->suffix()};
    }
    if (const auto* box = qobject_cast<QSpinBox*>(field)) {
        return {box->prefix(), box->suffix()};
    }
    return {};
}

class NumberKeys final : public QObject {
public:
    NumberKeys(QChar mark, std::function<void()> beep, QObject* parent)
        : QObject(parent), mark_(mark), beep_(std::move(beep)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Shortcuts, moves and the keys that answer a dialog are the field's own business.
        if (text.size() != 1 ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
            (text.front().unicode() < 0x20 && text.front().unicode() != kBackspace)) {
            return false;
        }
        QLineEdit* edit = edit_of(target);
        if (edit == nullptr) {
            return false;
        }
        const auto [prefix, suffix] = decoration(target);
        const QString whole = edit->text();
        const qsizetype start = whole.startsWith(prefix) ? prefix.size() : 0;
        const qsizetype end = whole.endsWith(suffix) ? whole.size() - suffix.size() : whole.size();
        const QString number = whole.mid(start, std::max<qsizetype>(end - start, 0));
        // The number is digits and marks only, so a character is a byte.
        const auto inside = [&](qsizetype at) {
            return static_cast<size_t>(std::clamp<qsizetype>(at - start, 0, number.size()));
        };
        const qsizetype cursor = edit->cursorPosition();
        qsizetype anchor = cursor;
        if (edit->hasSelectedText()) {
            anchor =
                cursor == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart();
        }
        const Caret caret{inside(cursor), inside(anchor)};
        const int typed = text.front().unicode() > 0x7f ? 0 : text.front().unicode();
        int passed = typed;
        switch (filter_key(number.toStdString(), caret, passed, mark_.toLatin1())) {
            case KeyOutcome::refuse:
                if (beep_) {
                    beep_();
                } else {
                    QApplication::beep();
                }
                return true;
            case KeyOutcome::step_over:
                edit->setCursorPosition(edit->cursorPosition() + 1);
                return true;
            case KeyOutcome::apply: break;
        }
        if (passed == typed) {
            return false;
        }
        // The same key press with the machine's mark; it passes this filter unchanged.
        QKeyEvent mark(QEvent::KeyPress, mark_ == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_Period,
                       key->modifiers(), QString(mark_), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(target, &mark);
        return true;
    }

private:
    QChar mark_;
    std::function<void()> beep_;
};

}  // namespace

void filter_number_keys(QWidget* field, QChar mark, std::function<void()> beep) {
    field->installEventFilter(new NumberKeys(mark, std::move(beep), field));
}

}  // namespace hxr4c

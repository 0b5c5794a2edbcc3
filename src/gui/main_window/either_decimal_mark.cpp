#include "gui/main_window/either_decimal_mark.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace hxr4c {

namespace {

class EitherDecimalMark final : public QObject {
public:
    EitherDecimalMark(QChar mark, QObject* parent) : QObject(parent), mark_(mark) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool other_mark =
            text.size() == 1 && text.front() != mark_ &&
            (text.front() == QLatin1Char('.') || text.front() == QLatin1Char(','));
        if (!other_mark || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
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
};

}  // namespace

void take_either_decimal_mark(QWidget* field, QChar mark) {
    field->installEventFilter(new EitherDecimalMark(mark, field));
}

}  // namespace hxr4c

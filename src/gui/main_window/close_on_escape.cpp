#include "gui/main_window/close_on_escape.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace hxr4c {

void close_on_escape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace hxr4c

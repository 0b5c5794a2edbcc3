#include "window_fixture.h"

#include <QApplication>
#include <QTest>

namespace hxr4c::test {

Window::Window() {
    auto watched = std::make_unique<WatchedPlatform>();
    platform = watched.get();
    window = std::make_unique<MainWindow>(program_folder(), std::move(watched));
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the main window did not become active");
    }
}

Window::~Window() = default;

NumberField* Window::field(const char* name) const {
    auto* found = window->findChild<NumberField*>(name);
    if (found == nullptr) {
        qFatal("no field %s", name);
    }
    return found;
}

QCheckBox* Window::check(const char* name) const {
    auto* found = window->findChild<QCheckBox*>(name);
    if (found == nullptr) {
        qFatal("no check box %s", name);
    }
    return found;
}

QLabel* Window::label(const char* name) const {
    auto* found = window->findChild<QLabel*>(name);
    if (found == nullptr) {
        qFatal("no label %s", name);
    }
    return found;
}

QAction* Window::action(const char* name) const {
    auto* found = window->findChild<QAction*>(name);
    if (found == nullptr) {
        qFatal("no action %s", name);
    }
    return found;
}

QString Window::text(const char* name) const { return field(name)->text(); }

void Window::type(const char* name, const QString& keys) const {
    NumberField* target = field(name);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(target, keys);
}

void Window::tab() const {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window.get(), Qt::Key_Tab);
}

std::string program_folder() { return HXR4C_PROGRAM_DIR; }

}  // namespace hxr4c::test

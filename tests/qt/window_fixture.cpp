/*
 * Builds the real main window on a WatchedPlatform and drives it the way a user would: controls
 * are found by object name, typing goes to a focused field, and context menus, pastes and drops
 * arrive as input events. The window owns the platform, and the test keeps a raw pointer to read
 * its beeps and messages. A control that cannot be found stops the run with qFatal, so callers
 * never see null.
 */
#include "window_fixture.h"

#include <algorithm>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace hxr4c::test {

Window::Window() : Window(program_folder()) {}

Window::Window(const std::string& program_folder) {
    // The raw pointer is taken before the move hands the platform to the window, which then owns
    // it.
    auto watched = std::make_unique<WatchedPlatform>();
    platform = watched.get();
    window = std::make_unique<MainWindow>(program_folder, std::move(watched));
    window->show();
    // Focus and key events reach only an active window; if it never activates, the run only warns
    // and goes on.
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the main window did not become active");
    }
}

Window::~Window() = default;

namespace {

// The window's child of type T named `name`; a missing one ends the test run at once.
template <typename T>
T* find_named(const QObject& window, const char* kind, const char* name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no %s %s", kind, name);
    }
    return found;
}

}  // namespace

NumberField* Window::field(const char* name) const {
    return find_named<NumberField>(*window, "field", name);
}

QCheckBox* Window::check(const char* name) const {
    return find_named<QCheckBox>(*window, "check box", name);
}

QLabel* Window::label(const char* name) const { return find_named<QLabel>(*window, "label", name); }

QAction* Window::action(const char* name) const {
    return find_named<QAction>(*window, "action", name);
}

QString Window::text(const char* name) const { return field(name)->text(); }

void Window::type(const char* name, const QString& keys) const {
    NumberField* target = field(name);
    // Tab as the focus reason makes the field select its whole text, so the first key replaces it
    // rather than adding to it.
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(target, keys);
}

void Window::tab() const {
    QWidget* focus = QApplication::focusWidget();
    // With nothing focused, the Tab goes to the window itself.
    QTest::keyClick(focus != nullptr ? focus : window.get(), Qt::Key_Tab);
}

std::string program_folder() { return HXR4C_PROGRAM_DIR; }

void answer_overwrite_question(QMessageBox::StandardButton answer) {
    // The question opens from inside the file dialog's own event loop: one more turn of the loop.
    QTimer::singleShot(0, [answer] {
        // QTRY_VERIFY polls until the message box is the active modal widget, or fails once it
        // times out.
        QTimer::singleShot(0, [answer] {
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) !=
                        nullptr);
            box->button(answer)->click();
            // After No the file dialog is still open; it is cancelled, so the save ends there.
            if (answer == QMessageBox::No) {
                QFileDialog* dialog = nullptr;
                QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(
                                 QApplication::activeModalWidget())) != nullptr);
                dialog->reject();
            }
        });
    });
}

QByteArray file_contents(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMenu* open_context_menu(QLineEdit* field) {
    // A right click on the window at the field, so that the window turns it into the field's
    // context menu event as it does for a mouse user.
    QWidget* top = field->window();
    const QPoint at = field->mapTo(top, field->rect().center());
    // The click goes to the window handle, so the field's centre is first mapped into the top
    // window's coordinates.
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        qFatal("no context menu on %s", qPrintable(field->objectName()));
    }
    return menu;
}

void paste_from_context_menu(QLineEdit* field) {
    QMenu* menu = open_context_menu(field);
    const QList<QAction*> items = menu->actions();
    const auto paste = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        // Ampersands and any shortcut after a tab are dropped, so "&Paste\tCtrl+V" matches
        // "Paste".
        return item->text().remove('&').section('\t', 0, 0) == QStringLiteral("Paste");
    });
    // A disabled Paste stops the run too, because clicking it would paste nothing.
    if (paste == items.end() || !(*paste)->isEnabled()) {
        qFatal("no Paste in the context menu of %s", qPrintable(field->objectName()));
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*paste).center());
    // Waits for the menu to close so the paste is done before the caller checks the field.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void paste_by_shift_insert(QLineEdit* field) {
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

void drop_text(QLineEdit* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = field->rect().center();
    // The drag enter goes first, as in a real drag, and both sends are synchronous, so the
    // stack-held mime data outlives them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

}  // namespace hxr4c::test

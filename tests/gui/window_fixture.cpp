/*
 * Implements the helpers declared in window_fixture.h. Window builds the real MainWindow on a
 * WatchedPlatform, shows and activates it, and finds its controls by object name; a missing
 * control ends the whole run. differences_from_form compares every widget with the calculator's
 * form, control by control. The dialog helpers run from zero-delay timers posted before a menu
 * command, so they act inside the modal loop that the command opens. The input helpers drive
 * fields only through events a real user would cause: clicks, keys and drops.
 */
#include "window_fixture.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "gui/dialogs/bridles_dialog.h"

namespace hxr4c::test {

// With no folder given, the window uses the program folder of the build tree, taken from
// HXR4C_PROGRAM_DIR.
Window::Window() : Window(program_folder()) {}

Window::Window(const std::string& program_folder) {
    // The raw pointer is taken before ownership moves into MainWindow, so it stays valid for as
    // long as window lives.
    auto watched = std::make_unique<WatchedPlatform>();
    platform = watched.get();
    window = std::make_unique<MainWindow>(program_folder, std::move(watched));
    // Key clicks and modal dialogs need an active window. If activation fails, only a warning is
    // printed and the tests go on.
    window->show();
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
    // findChild searches all descendants by object name. qFatal stops the whole program, so a
    // renamed control fails at once instead of crashing later on a null pointer.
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

// Focus given for a Tab reason selects the whole text, so the keys replace it rather than append.
// For example, "200" typed into A becomes 200.
void Window::type(const char* name, const QString& keys) const {
    NumberField* target = field(name);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(target, keys);
}

void Window::tab() const {
    QWidget* focus = QApplication::focusWidget();
    // With no focused widget, the key goes to the main window instead.
    QTest::keyClick(focus != nullptr ? focus : window.get(), Qt::Key_Tab);
}

void Window::choose_counts(const QString& c, const QString& b) const {
    // The dialog is looked up after trigger() returns, so the dialog must be the active modal
    // widget by then. QTRY_VERIFY then waits until OK has closed it.
    action("bridles_options")->trigger();
    auto* dialog = qobject_cast<BridlesDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    dialog->findChild<QComboBox*>("C_bridles")->setCurrentText(c);
    dialog->findChild<QComboBox*>("B_bridles")->setCurrentText(b);
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

namespace {

// Visibility is judged against the top-level window, so a control hidden through a parent counts
// as not shown.
bool shown(const QWidget* widget) { return widget->isVisibleTo(widget->window()); }

// When the form holds no colour, this returns nullopt and the colour check below passes.
std::optional<QColor> form_colour(const std::optional<Rgb>& rgb) {
    if (!rgb) {
        return std::nullopt;
    }
    return QColor(rgb->r, rgb->g, rgb->b);
}

}  // namespace

// Each differs call adds "name what" only when the widget and the form disagree. An empty list
// means every field, check box, bridling option and label matches.
QStringList Window::differences_from_form() const {
    const Form& form = window->calculator().kite().form;
    QStringList differences;
    const auto differs = [&](const std::string& name, const char* what, bool same) {
        if (!same) {
            differences << QString::fromStdString(name) + " " + what;
        }
    };
    for (const FieldId id : Form::all_fields()) {
        const std::string name = control_name(id);
        const TextField& f = form.field(id);
        const NumberField* widget = field(name.c_str());
        // Text is compared with the calculator's shown_text, which covers a field being typed
        // into, and not with the stored value.
        differs(name, "text", widget->text().toStdString() == window->calculator().shown_text(id));
        differs(name, "enabled", widget->isEnabled() == f.enabled);
        differs(name, "visible", shown(widget) == f.visible);
        const auto colour = form_colour(f.color);
        differs(name, "colour", !colour || widget->palette().color(QPalette::Text) == *colour);
    }
    for (const CheckId id : Form::all_checks()) {
        const std::string name = control_name(id);
        const CheckBox& c = form.check(id);
        const QCheckBox* widget = check(name.c_str());
        differs(name, "checked", widget->isChecked() == (c.value != 0));
        differs(name, "enabled", widget->isEnabled() == c.enabled);
        differs(name, "visible", shown(widget) == c.visible);
    }
    // Exactly two bridling options exist, named with index 0 and 1 and matched against
    // bridling_Option by position.
    for (int entry = 0; entry < 2; ++entry) {
        const std::string name = "bridling_Option[" + std::to_string(entry) + "]";
        const auto* option = window->findChild<QAbstractButton*>(QString::fromStdString(name));
        differs(name, "checked",
                option->isChecked() == form.bridling_Option[static_cast<size_t>(entry)]);
    }
    for (const LabelId id : Form::all_labels()) {
        const std::string name = control_name(id);
        const Label& l = form.label(id);
        const QLabel* widget = label(name.c_str());
        differs(name, "caption", widget->text().toStdString() == l.caption);
        differs(name, "visible", shown(widget) == l.visible);
        const auto colour = form_colour(l.color);
        differs(name, "colour",
                !colour || widget->palette().color(QPalette::WindowText) == *colour);
    }
    return differences;
}

std::string program_folder() { return HXR4C_PROGRAM_DIR; }

void choose_name_filter(QFileDialog* dialog, const QString& filter) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // A null combo or an unknown filter both give -1 and end the run. For example, from index 0
    // with wanted 1, one Down key is sent.
    const int wanted = types != nullptr ? types->findText(filter) : -1;
    if (wanted < 0) {
        qFatal("the dialog offers no filter %s", qPrintable(filter));
    }
    types->setFocus(Qt::TabFocusReason);
    while (types->currentIndex() != wanted) {
        QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
}

void forget_chosen_folders() {
    // Only the "folders" group under hxr4c/workshop is removed; other settings are kept.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("hxr4c"), QStringLiteral("workshop"))
        .remove(QStringLiteral("folders"));
}

void answer_overwrite_question(QMessageBox::StandardButton answer) {
    // The question opens from inside the file dialog's own event loop: one more turn of the loop.
    QTimer::singleShot(0, [answer] {
        QTimer::singleShot(0, [answer] {
            // After No, QFileDialog reopens for another choice. The helper waits until it is modal
            // again and rejects it, so the command sees Cancel.
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) !=
                        nullptr);
            box->button(answer)->click();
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
    // A missing or unreadable file gives an empty array, so a comparison with a real world fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMenu* open_context_menu(QLineEdit* field) {
    // A right click on the window at the field, so that the window turns it into the field's
    // context menu event as it does for a mouse user.
    QWidget* top = field->window();
    // A field scrolled out of sight (a small window) is scrolled into it first, as a user would.
    // A user never acts before the window has laid out what the last step changed (more bridles
    // widen the regions): the scroll is asked again until it knows the new size and shows it.
    for (int attempt = 0; attempt < 5 && field->visibleRegion().isEmpty(); ++attempt) {
        // Pending layout is processed before each scroll, because ensureWidgetVisible uses the
        // current geometry. There are at most five rounds.
        QCoreApplication::processEvents();
        for (QWidget* outer = field->parentWidget(); outer != nullptr;
             outer = outer->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(outer)) {
                scroll->ensureWidgetVisible(field);
                QCoreApplication::processEvents();
            }
        }
    }
    // The middle of what shows of it.
    const QRect shown = field->visibleRegion().boundingRect();
    // The centre of the visible part is mapped to the window's coordinates. When nothing shows,
    // the whole field rectangle is used instead.
    const QPoint at = field->mapTo(top, (shown.isEmpty() ? field->rect() : shown).center());
    // The click goes to the QWindow, so it passes through the window's own event delivery and
    // arrives as a context menu request.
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
        // The & marks and any shortcut after a tab are dropped, so "&Paste\tCtrl+V" becomes
        // "Paste".
        return item->text().remove('&').section('\t', 0, 0) == QStringLiteral("Paste");
    });
    if (paste == items.end() || !(*paste)->isEnabled()) {
        qFatal("no Paste in the context menu of %s", qPrintable(field->objectName()));
    }
    // The item is clicked at its centre, and the helper waits until the menu has closed.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*paste).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void paste_by_shift_insert(QLineEdit* field) {
    // Shift+Insert pastes the clipboard's text in a QLineEdit.
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

void drop_text(QLineEdit* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = field->rect().center();
    // Enter and drop are sent straight to the field, in the order a real drag delivers them, both
    // at its centre with a copy action.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

}  // namespace hxr4c::test

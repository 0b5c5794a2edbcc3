// A long random user of the real window: keys of every kind (refused ones too), pastes of any
// text through a field's context menu, focus moved by Tab and by the mouse, clicks and screen
// reader actions on every box and option, the bridle counts dialog, mode switches, the File
// menu's export, import and 3D export through a file choice answered at once, clicks on the
// drawing, minimise and restore. After every event the window must still be sound: each field
// left holds a number in the machine's notation, F shows A, each bridle line shown has its
// length field and its brake box, every widget shows what the form holds, and the drawing on
// screen is the last picture. HXR4C_SOAK_EVENTS sets the length of the run and HXR4C_SOAK_SEED
// its seed; a failure names both and the events before it, and HXR4C_SOAK_TRACE=1 lists every
// event as it goes.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <deque>
#include <random>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define HXR4C_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HXR4C_SOAK_SANITIZED 1
#endif
#ifdef HXR4C_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include "gui/dialogs/bridles_dialog.h"
#include "gui/main_window/plot_widget.h"
#include "window_fixture.h"
#include "wing_model/bridle_rows.h"
#include "wing_model/number_text.h"

using hxr4c::test::Window;

namespace {

using namespace hxr4c;

int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Records the picture each paint of the drawing shows.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(Window& w) : w_(w) {
        w->plot()->installEventFilter(this);
        // The window's first paint came before the watch.
        w->plot()->repaint();
    }
    const std::vector<DrawOp>& painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only a paint of the whole drawing shows the picture; a caption's update repaints a
        // corner of it.
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().contains(w_->plot()->rect())) {
            painted_ = w_->calculator().picture().ops();
        }
        return false;
    }

private:
    Window& w_;
    std::vector<DrawOp> painted_;
};

class RandomUser {
public:
    RandomUser(Window& w, unsigned seed, const QString& folder)
        : w_(w), rng_(seed), folder_(folder) {}

    // One event; returns what it was, for a failure's account.
    QString step() {
        switch (pick(16)) {
            case 0:
            case 1:
            case 2:
            case 3: return keys();
            case 4:
            case 5: return paste();
            case 6:
            case 7: return move_focus();
            case 8:
            case 9: return box();
            case 10: return option();
            case 11: return counts_dialog();
            case 12: return file_command();
            case 13: return click_drawing();
            case 14: return minimise_and_restore();
            default: return keys();
        }
    }

private:
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    template <typename T>
    T* any_shown(const QList<T*>& among) {
        QList<T*> shown;
        for (T* widget : among) {
            if (widget->isVisible()) {
                shown << widget;
            }
        }
        return shown.isEmpty() ? nullptr : shown[static_cast<qsizetype>(pick(shown.size()))];
    }

    NumberField* any_field() { return any_shown(w_->findChildren<NumberField*>()); }

    QString keys() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key kKeys[] = {
            {Qt::Key_0, {}},
            {Qt::Key_1, {}},
            {Qt::Key_2, {}},
            {Qt::Key_5, {}},
            {Qt::Key_7, {}},
            {Qt::Key_9, {}},
            {Qt::Key_Period, {}},
            {Qt::Key_Comma, {}},
            {Qt::Key_Minus, {}},
            {Qt::Key_Plus, {}},
            {Qt::Key_E, {}},
            {Qt::Key_X, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Insert, Qt::ShiftModifier},
        };
        QWidget* target = QApplication::focusWidget();
        if (qobject_cast<NumberField*>(target) == nullptr) {
            NumberField* field = any_field();
            if (field == nullptr) {
                return "no field to type in";
            }
            QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
            target = QApplication::focusWidget();
            if (target == nullptr) {
                return "no focus after a click into " + field->objectName();
            }
        }
        // Keys go where the keyboard sends them: to the focus, which a key (Return, Ctrl+Z) may
        // move. A click into a disabled field leaves the focus where it was, and an undo that
        // enables a field does not give it the focus.
        QString typed = "keys in " + target->objectName() + ":";
        for (size_t n = 1 + pick(4); n > 0; --n) {
            const Key& key = kKeys[pick(std::size(kKeys))];
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr) {
                focus = w_.window.get();
            }
            if (focus != target) {
                target = focus;
                typed += " then in " + target->objectName() + ":";
            }
            QTest::keyClick(target, key.key, key.modifiers);
            typed += " " + QKeySequence(key.key | key.modifiers).toString();
        }
        return typed;
    }

    QString random_text() {
        static const QString kPieces[] = {"0", "1",   "7",     "9",     ".",  ",", "-",
                                          "+", "e",   " ",     "\t",    "\n", "x", "ü",
                                          "€", "123", "88.50", "88,50", "-0"};
        QString text;
        if (pick(6) == 0) {
            text = QString(1 + static_cast<int>(pick(40)), '9');
        } else {
            for (size_t n = 1 + pick(6); n > 0; --n) {
                text += kPieces[pick(std::size(kPieces))];
            }
        }
        return text;
    }

    QString paste() {
        NumberField* field = any_field();
        if (field == nullptr || !field->isEnabled()) {
            return "no field to paste into";
        }
        const QString text = random_text();
        QGuiApplication::clipboard()->setText(text);
        hxr4c::test::paste_from_context_menu(field);
        return "paste '" + text + "' into " + field->objectName();
    }

    QString move_focus() {
        switch (pick(3)) {
            case 0: w_.tab(); return "Tab";
            case 1: {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus != nullptr ? focus : w_.window.get(), Qt::Key_Backtab,
                                Qt::ShiftModifier);
                return "Shift+Tab";
            }
            default: {
                NumberField* field = any_field();
                if (field == nullptr) {
                    return "no field to click";
                }
                QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
                return "click into " + field->objectName();
            }
        }
    }

    QString box() {
        QCheckBox* box = any_shown(w_->findChildren<QCheckBox*>());
        if (box == nullptr) {
            return "no box";
        }
        if (pick(2) == 0) {
            QTest::mouseClick(box, Qt::LeftButton);
            return "click " + box->objectName();
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        const QString action = pick(2) == 0 ? QAccessibleActionInterface::toggleAction()
                                            : QAccessibleActionInterface::pressAction();
        face->actionInterface()->doAction(action);
        return "screen reader " + action + " " + box->objectName();
    }

    QString option() {
        auto* button = w_->findChild<QRadioButton*>(
            QStringLiteral("bridling_Option[%1]").arg(static_cast<int>(pick(2))));
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + button->objectName();
    }

    QString counts_dialog() {
        w_.action("bridles_options")->trigger();
        auto* dialog = qobject_cast<BridlesDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return "no counts dialog";
        }
        for (auto* list : dialog->findChildren<QComboBox*>()) {
            list->setCurrentIndex(static_cast<int>(pick(static_cast<size_t>(list->count()))));
        }
        const QString chosen =
            QString::fromStdString("C " + dialog->C_bridles() + ", B " + dialog->B_bridles());
        QString how;
        switch (pick(3)) {
            case 0:
                QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
                how = " OK";
                break;
            case 1:
                QTest::mouseClick(dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
                how = " Cancel";
                break;
            default: QTest::keyClick(dialog, Qt::Key_Escape); how = " Esc";
        }
        // The window system gives the main window back its activation once the dialog is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate();
        return "counts " + chosen + how;
    }

    void activate() {
        w_->activateWindow();
        if (!QTest::qWaitForWindowActive(w_.window.get())) {
            qWarning("the main window did not become active again");
        }
    }

    QString file_command() {
        const QString dimensions = folder_ + "/kite.HXR4C.txt";
        const QString world = folder_ + "/kite.wrl";
        struct Command {
            Qt::Key key;
            QString path;
            const char* what;
        };
        const Command commands[] = {{Qt::Key_E, dimensions, "export"},
                                    {Qt::Key_I, dimensions, "import"},
                                    {Qt::Key_I, world, "import of the 3D world"},
                                    {Qt::Key_I, folder_ + "/none.txt", "import of no file"},
                                    {Qt::Key_R, world, "3D export"}};
        const Command& command = commands[pick(std::size(commands))];
        w_.platform->answer_file_dialogs_with = command.path.toStdString();
        QTest::keyClick(w_.window.get(), command.key, Qt::ControlModifier);
        w_.platform->messages.clear();
        w_.platform->opened.clear();
        return command.what;
    }

    QString click_drawing() {
        QTest::mouseClick(w_->plot(), Qt::LeftButton);
        return "click the drawing";
    }

    QString minimise_and_restore() {
        // A window manager gives a restored window its size back; the offscreen platform cuts
        // it down to its own small screen, so the size is given back here.
        const QSize size = w_->size();
        w_->showMinimized();
        QCoreApplication::processEvents();
        w_->showNormal();
        w_->resize(size);
        if (!QTest::qWaitForWindowExposed(w_.window.get())) {
            qWarning("the main window was not shown again");
        }
        activate();
        return "minimise and restore";
    }

    Window& w_;
    std::mt19937 rng_;
    QString folder_;
};

// Where the run is, for a sanitizer that ends the program: its report names the fault, and this
// names the seed, the event and the events before it, after the report, at the end of the log.
struct Progress {
    unsigned seed = 0;
    int event = -1;
    const std::deque<QString>* last = nullptr;
};
Progress progress;

#ifdef HXR4C_SOAK_SANITIZED
void report_progress() {
    std::fprintf(stderr, "soak: seed %u, event %d\n", progress.seed, progress.event);
    if (progress.last != nullptr) {
        for (const QString& step : *progress.last) {
            std::fprintf(stderr, "soak: after %s\n", qPrintable(step));
        }
    }
}
#endif

// What must hold after every event; empty when it does.
QString broken(Window& w, const PaintWatch& paints) {
    const Kite& kite = w->calculator().kite();
    const char mark = kite.mark.symbol();
    const QWidget* focus = QApplication::focusWidget();
    // A is committed when it is left; F shows it from then on.
    if (focus != w.field("A") && w.text("F") != w.text("A")) {
        return "F shows " + w.text("F") + " and A " + w.text("A");
    }
    for (const NumberField* field : w->findChildren<NumberField*>()) {
        const FieldName name = field->id().name;
        if (field == focus || !field->isVisible() || name == FieldName::AoA ||
            name == FieldName::Thickness) {
            continue;
        }
        if (!parse_number(field->text().toStdString(), mark)) {
            return field->objectName() + " was left holding '" + field->text() + "'";
        }
    }
    // Each bridle line of the table shows its length and its brake box together, or neither.
    for (const Row row : kRows) {
        for (int i = 0; i < entry_count(length_field(row)); ++i) {
            const std::string length = control_name(FieldId{length_field(row), i});
            const std::string brake = control_name(CheckId{brake_check(row), i});
            if (w.field(length.c_str())->isVisible() != w.check(brake.c_str())->isVisible()) {
                return QString::fromStdString(length + " and " + brake) + " are not shown together";
            }
        }
    }
    if (const QStringList differences = w.differences_from_form(); !differences.isEmpty()) {
        return "the widgets differ from the form: " + differences.join(", ");
    }
    // The window's update is one pass of the event loop away.
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([&] { return paints.painted() == w->calculator().picture().ops(); },
                         2000)) {
        return "the drawing on screen is not the last picture";
    }
    return {};
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void a_random_user_keeps_the_window_sound();
};

void SoakTest::a_random_user_keeps_the_window_sound() {
    const int events = setting("HXR4C_SOAK_EVENTS", 400);
    const auto seed = static_cast<unsigned>(setting("HXR4C_SOAK_SEED", 1));
    const bool trace = setting("HXR4C_SOAK_TRACE", 0) != 0;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Window w;
    const PaintWatch paints(w);
    RandomUser user(w, seed, folder.path());
    std::deque<QString> last;
    progress = {seed, -1, &last};
#ifdef HXR4C_SOAK_SANITIZED
    __sanitizer_set_death_callback(report_progress);
#endif
    for (int event = 0; event < events; ++event) {
        progress.event = event;
        last.push_back(user.step());
        if (trace) {
            qInfo("%d: %s", event, qPrintable(last.back()));
        }
        if (last.size() > 12) {
            last.pop_front();
        }
        const QString fault = broken(w, paints);
        if (!fault.isEmpty()) {
            QStringList account(last.begin(), last.end());
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nafter: %4")
                                 .arg(seed)
                                 .arg(event)
                                 .arg(fault, account.join(" | "))));
        }
        if (event % 10000 == 9999) {
            // Past the test's cap on messages too, so that a long run shows how far it got.
            std::fprintf(stderr, "%d events\n", event + 1);
        }
    }
    qInfo("%d events, seed %u, %d beeps", events, seed, w.platform->beeps);
    progress = {};
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"

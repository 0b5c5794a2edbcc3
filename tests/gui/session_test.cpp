// The kept session across the end of a window: a window changes its kite and ends (killed with
// SIGKILL, File > Quit, its frame closed) in a process of its own, then a new window starts with
// the built-in kite and File > Reopen last kite brings back every control as it was.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <memory>

#include "gui/dialogs/bridles_dialog.h"
#include "gui/main_window/session_keeper.h"
#include "gui/measured_lines/measured_lines_window.h"
#include "gui/platform/session_store.h"
#include "window_fixture.h"

namespace hxr4c::test {
namespace {

// Every control of the window as the user sees it, one line each, and the caption.
QStringList controls(const MainWindow& window) {
    QStringList lines{QStringLiteral("caption|") + window.windowTitle()};
    const auto shown = [](const QWidget* w) { return w->isVisibleTo(w->window()); };
    for (const auto* field : window.findChildren<NumberField*>()) {
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(field->objectName(), field->text())
                     .arg(field->isEnabled())
                     .arg(shown(field))
                     .arg(field->palette().color(QPalette::Text).name());
    }
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(button->objectName())
                         .arg(button->isChecked())
                         .arg(button->isEnabled())
                         .arg(shown(button));
        }
    }
    for (const auto* label : window.findChildren<QLabel*>()) {
        // The main window's own, not those of a window beside it, nor the status bar's loads at
        // a glance, which follow the kite a moment after it changes.
        if (!label->objectName().isEmpty() && label->window() == &window &&
            qobject_cast<const QStatusBar*>(label->parentWidget()) == nullptr) {
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(label->objectName(), label->text())
                         .arg(shown(label))
                         .arg(label->palette().color(QPalette::WindowText).name());
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A builder's hour in short: typed lengths, the mode switch, a brake box and new counts.
void change_the_kite(Window& w) {
    w.type("B_length[2]", "123.4");
    w.tab();
    w.type("A", "150");
    w.tab();
    QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
    QTest::mouseClick(w.check("Check_brake_C[5]"), Qt::LeftButton);
    w.action("bridles_options")->trigger();
    auto* dialog = qobject_cast<BridlesDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    dialog->findChild<QComboBox*>("C_bridles")->setCurrentText("7");
    dialog->findChild<QComboBox*>("B_bridles")->setCurrentText("5");
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    w.type("C_length[1]", "99");
    w.tab();
    // A line measured on the built kite, kept with it.
    w.action("check_measured_lines")->trigger();
    auto* check = w->findChild<MeasuredLinesWindow*>();
    QVERIFY(check != nullptr);
    // In cascade bridling the list starts with the primaries.
    auto* measured = check->findChild<QLineEdit*>("measured_A primary 1");
    QVERIFY(measured != nullptr);
    QTest::keyClicks(measured, "123");
    QTest::keyClick(measured, Qt::Key_Return);
    QCOMPARE(w->calculator().measured_lengths().at("A primary 1"), 123.0);
    check->close();
}

// The child process: the real window keeping its session where the parent says, changed, its
// controls written to `out`, then ended as `how` says.
int run_child(const QString& how, const QString& out) {
    Window w;
    w->keep_session(SessionStore::in_app_data());
    change_the_kite(w);
    if (how == "kill while typing") {
        // Typed, not yet left: no step of the kite's history, yet the session keeps it.
        w.type("A_pri", "87.6");
    }
    // The keeper writes within its interval; a kill comes after it has.
    QTest::qWait(SessionKeeper::kIntervalMs * 3);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(controls(*w).join('\n').toUtf8()) < 0) {
        return 3;
    }
    file.close();
    if (how.startsWith("kill")) {
        std::cout << "ready" << std::endl;
        return QApplication::exec();
    }
    // Either closes the window, which writes what is pending; the window is then taken down as
    // the program's end takes it down.
    if (how == "quit") {
        w.action("quit")->trigger();
    } else {
        w->close();
    }
    return 0;
}

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    // Each case in a home of its own.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
    }

    void a_kite_comes_back_after_the_window_ends_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("killed with SIGKILL") << "kill";
        QTest::newRow("killed while a field is typed into") << "kill while typing";
        QTest::newRow("File > Quit") << "quit";
        QTest::newRow("its frame closed") << "close";
    }

    void a_kite_comes_back_after_the_window_ends() {
        QFETCH(QString, how);
        const QString before = home_->filePath("before.txt");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QApplication::applicationFilePath(), {"--child", how, before});
        QVERIFY(child.waitForStarted());
        const bool killed = how.startsWith("kill");
        if (killed) {
            QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.waitForReadyRead(100), 60000);
            QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
            child.kill();  // SIGKILL: nothing of the window runs again
        }
        QVERIFY(child.waitForFinished(60000));
        if (killed) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }
        const QString kept = QString::fromUtf8(file_contents(before));
        QVERIFY(kept.count('\n') > 100);

        // Started again: the built-in kite, as any start.
        Window again;
        const QStringList start_up = controls(*again);
        again->keep_session(SessionStore::in_app_data());
        QCOMPARE(controls(*again), start_up);
        QCOMPARE(controls(*again), controls(*Window()));
        QVERIFY(start_up.join('\n') != kept);
        // Said once, in the window, after a session that did not end normally.
        const QString notice = again->statusBar()->currentMessage();
        QCOMPARE(notice.contains("did not end normally"), killed);
        // The line under the form makes the window taller; the form keeps all its room.
        QCOMPARE(again->size(), again->sizeHint());
        QTRY_VERIFY(
            !again->findChild<QScrollArea*>("region_scroll")->verticalScrollBar()->isVisible());

        // Active again after the window made beside it for comparison.
        QApplication::setActiveWindow(again.window.get());
        QVERIFY(QTest::qWaitForWindowActive(again.window.get()));
        again.action("reopen_last_kite")->trigger();
        QVERIFY(again.platform->messages.empty());
        QCOMPARE(controls(*again).join('\n'), kept);
        QVERIFY(again.differences_from_form().isEmpty());
        const std::map<std::string, double> measured{{"A primary 1", 123.0}};
        QCOMPARE(again->calculator().measured_lengths(), measured);
        if (how == "kill while typing") {
            // The typing goes on where it stopped: the field holds the focus, the caret at the end
            // of its text, nothing selected, and Tab takes it as it would have.
            NumberField* typed = again.field("A_pri");
            QCOMPARE(typed->text(), QString("87.6"));
            QCOMPARE(QApplication::focusWidget(), typed);
            QCOMPARE(typed->cursorPosition(), 4);
            QVERIFY(!typed->hasSelectedText());
            again.tab();
            QCOMPARE(typed->text(), QString("87.60"));
            QVERIFY(again.differences_from_form().isEmpty());
            // Leaving it is a step of its own after the kept kite's.
            again.action("undo")->trigger();
            QVERIFY(typed->text() != QString("87.60"));
        }
        // One step that Undo takes back.
        again.action("undo")->trigger();
        QCOMPARE(controls(*again), start_up);

        // The notice is given once: the next window says nothing.
        again.window.reset();
        Window third;
        third->keep_session(SessionStore::in_app_data());
        QVERIFY(third->statusBar()->currentMessage().isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
};

}  // namespace
}  // namespace hxr4c::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window's own name: the session folder is found under it.
    QApplication::setApplicationName("hxr4c-calculator");
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args[1] == "--child") {
        return hxr4c::test::run_child(args[2], args[3]);
    }
    hxr4c::test::SessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "session_test.moc"

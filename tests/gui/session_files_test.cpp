// The session files in the window: written after a change but never while a key is typed, a full
// disk, a data folder that takes no file and a damaged kept file each said with one message while
// the window goes on, Reopen a kite… listing the kept kites, the oldest sessions removed, and
// File > Recent files.

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/state_file.h"
#include "gui/dialogs/kept_kites_dialog.h"
#include "gui/main_window/session_keeper.h"
#include "gui/platform/recent_files.h"
#include "gui/platform/session_store.h"
#include "support/fixtures.h"
#include "window_fixture.h"

namespace hxr4c::test {
namespace {

// The session files in `folder`, without their locks.
QStringList state_files(const QString& folder) {
    return QDir(folder).entryList({"*.json"}, QDir::Files, QDir::Name);
}

// A kept session of another, ended, window holding `state`.
QString write_ended_session(const QString& folder, const QString& name, const std::string& text) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Types each of `keys` into B3 and leaves it, giving the keeper time to write after each: the
// lines the window's status line showed meanwhile.
QStringList said_while_typing(Window& w, std::initializer_list<const char*> keys) {
    QSignalSpy said(w->statusBar(), &QStatusBar::messageChanged);
    for (const char* typed : keys) {
        w.type("B_length[2]", typed);
        w.tab();
        QTest::qWait(SessionKeeper::kIntervalMs * 2);
    }
    QStringList lines;
    for (const QList<QVariant>& line : said) {
        lines << line.at(0).toString();
    }
    return lines;
}

class SessionFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        folder_ = home_->filePath("sessions");
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QStringLiteral("hxr4c"), QStringLiteral("workshop")).remove("recent_files");
    }

    void the_kite_is_written_after_a_change_not_during_the_keystroke() {
        Window w;
        w->keep_session(std::make_unique<SessionStore>(folder_));
        // The start-up kite alone is never written: it is there at every start.
        QTest::qWait(SessionKeeper::kIntervalMs * 2);
        QVERIFY(state_files(folder_).isEmpty());

        w.type("B_length[2]", "1");
        w.tab();
        QVERIFY(state_files(folder_).isEmpty());
        QTRY_COMPARE(state_files(folder_).size(), 1);
        const QString path = QDir(folder_).filePath(state_files(folder_).constFirst());
        const Calculator& calculator = w->calculator();
        QCOMPARE(file_contents(path).toStdString(),
                 state_text(calculator.recorded_state(), calculator.kite().mark));

        // Half a typing is never kept: the file holds the last step until the field is left.
        w.type("B_length[2]", "7");
        QTest::qWait(SessionKeeper::kIntervalMs * 2);
        const auto read =
            read_state_text(file_contents(path).toStdString(), calculator.kite().mark);
        QVERIFY(std::holds_alternative<CalculatorState>(read));
        QCOMPARE(std::get<CalculatorState>(read).form->field({FieldName::B_length, 2}).text,
                 "1.00");
        w.tab();
        QTRY_COMPARE(QString::fromUtf8(file_contents(path)).contains("\"7.00\""), true);
    }

    void a_full_disk_is_said_once_and_the_window_goes_on() {
        Window w;
        auto store = std::make_unique<SessionStore>(folder_);
        // The session file's name leads to a device that is always full.
        QVERIFY(QFile::link("/dev/full", store->own_path()));
        w->keep_session(std::move(store));
        const QStringList said = said_while_typing(w, {"1", "2", "3"});
        QCOMPARE(said.size(), 1);
        QVERIFY(said.front().contains("cannot be kept"));
        QCOMPARE(w.text("B_length[2]"), QString("3.00"));
        QVERIFY(w.platform->messages.empty());
    }

    void a_data_folder_that_takes_no_file_is_said_once() {
        // A file where the folder should be: the folder can never be made, even for root.
        QFile blocker(folder_);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Window w;
        w->keep_session(std::make_unique<SessionStore>(folder_ + "/sessions"));
        QCOMPARE(said_while_typing(w, {"1", "2"}).size(), 1);
        QCOMPARE(w.text("B_length[2]"), QString("2.00"));
    }

    void a_read_only_data_folder_is_said_once() {
        // Root writes into a folder without write permission: for root, a folder of the kernel's
        // that takes no file from anyone.
        QString folder = QStringLiteral("/proc/self");
        if (geteuid() != 0) {
            folder = folder_;
            QDir().mkpath(folder);
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        {
            Window w;
            w->keep_session(std::make_unique<SessionStore>(folder));
            const QStringList said = said_while_typing(w, {"1", "2"});
            QCOMPARE(said.size(), 1);
            QVERIFY(said.front().contains("cannot be kept"));
            QCOMPARE(w.text("B_length[2]"), QString("2.00"));
            QVERIFY(w.platform->messages.empty());
        }
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void a_damaged_kept_file_is_refused_with_one_message() {
        const QString path = write_ended_session(folder_, "kite-1.json", "{\"format\": \"hxr4c st");
        Window w;
        w->keep_session(std::make_unique<SessionStore>(folder_));
        w.type("A", "150");
        w.tab();
        const QStringList before = QStringList{w.text("A"), w.text("F")};
        w.action("reopen_last_kite")->trigger();
        QCOMPARE(w.platform->messages.size(), size_t{1});
        const QString message = QString::fromStdString(w.platform->messages[0]);
        QVERIFY2(message.contains(path) && message.contains("cut short"), qPrintable(message));
        QCOMPARE((QStringList{w.text("A"), w.text("F")}), before);
        w.type("A", "160");
        w.tab();
        QCOMPARE(w.text("F"), QString("160.00"));
    }

    void reopen_a_kite_lists_the_kept_kites() {
        Started cascade;
        cascade.calc.click_option(kCascadeBridling);
        cascade.calc.bridle_counts_ok("7", "5");
        // As the window's next repaint would: the window repaints the kite it brings back.
        cascade.calc.plot_Click();
        Started bigger;
        bigger.set({FieldName::A}, "150");
        const auto text_of = [](Started& s) { return state_text(s.calc.state(), s.kite().mark); };
        write_ended_session(folder_, "kite-1.json", text_of(cascade));
        QTest::qWait(20);
        write_ended_session(folder_, "kite-2.json", text_of(bigger));

        Window w;
        w->keep_session(std::make_unique<SessionStore>(folder_));
        w.action("reopen_kite")->trigger();
        auto* dialog = qobject_cast<KeptKitesDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QListWidget* list = dialog->list();
        QCOMPARE(list->count(), 2);
        QVERIFY2(list->item(0)->text().contains("A 150.00 cm · standard bridling · 12 A, 6 B, 6 C"),
                 qPrintable(list->item(0)->text()));
        QVERIFY2(list->item(1)->text().contains("cascade bridling · 12 A, 5 B, 7 C"),
                 qPrintable(list->item(1)->text()));
        list->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>("reopen"), Qt::LeftButton);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(state_text(w->calculator().state(), cascade.kite().mark), text_of(cascade));
        QVERIFY(w.differences_from_form().isEmpty());
    }

    void only_the_last_ten_ended_sessions_are_kept() {
        Started s;
        const std::string text = state_text(s.calc.state(), s.kite().mark);
        for (int i = 0; i < 14; ++i) {
            const QString path = write_ended_session(
                folder_, QString("kite-%1.json").arg(i, 2, 10, QChar('0')), text);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(i - 100),
                                     QFileDevice::FileModificationTime));
        }
        SessionStore store(folder_);
        const QStringList left = state_files(folder_);
        QCOMPARE(left.size(), SessionStore::kKeptSessions);
        QCOMPARE(left.constFirst(), QString("kite-04.json"));
    }

    void recent_files_open_with_the_imports_messages_and_drop_a_file_gone() {
        const QString kite = home_->filePath("kite.HXR4C.txt");
        Window w;
        w.platform->keep_recent_files = true;
        w.platform->answer_file_dialogs_with = kite.toStdString();
        w.action("export")->trigger();
        QCOMPARE(recent_files(), QStringList{kite});

        auto* menu = w->findChild<QMenu*>("recent_files");
        QVERIFY(menu != nullptr);
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 1);
        w.type("A", "150");
        w.tab();
        menu->actions().constFirst()->trigger();
        QCOMPARE(w.text("A"), QString("138.00"));
        QVERIFY(w.platform->messages.empty());

        QVERIFY(QFile::remove(kite));
        emit menu->aboutToShow();
        menu->actions().constFirst()->trigger();
        QCOMPARE(w.platform->messages.size(), size_t{1});
        QVERIFY(QString::fromStdString(w.platform->messages[0]).contains("no longer there"));
        QVERIFY(recent_files().isEmpty());
    }

    void recent_files_keep_the_last_eight() {
        for (int i = 0; i < 10; ++i) {
            add_recent_file(home_->filePath(QString("kite%1.HXR4C.txt").arg(i)));
        }
        add_recent_file(home_->filePath("kite5.HXR4C.txt"));
        const QStringList files = recent_files();
        QCOMPARE(files.size(), kRecentFiles);
        QCOMPARE(files.constFirst(), home_->filePath("kite5.HXR4C.txt"));
        QCOMPARE(files.count(home_->filePath("kite5.HXR4C.txt")), 1);
        QCOMPARE(files.constLast(), home_->filePath("kite2.HXR4C.txt"));
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
    QString folder_;
};

}  // namespace
}  // namespace hxr4c::test

QTEST_MAIN(hxr4c::test::SessionFilesTest)
#include "session_files_test.moc"

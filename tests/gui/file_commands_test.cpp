// Export and import through the File menu with the real file dialog: its settings, the overwrite
// question, cancel, the caption, and a file that cannot be written.

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "window_fixture.h"

using hxr4c::test::answer_overwrite_question;
using hxr4c::test::file_contents;
using hxr4c::test::when_shown;
using hxr4c::test::Window;

namespace {

// Answers the file dialog with `path`, after checking the settings both commands share.
void choose(const QString& path, const QString& title, QFileDialog::AcceptMode mode) {
    when_shown<QFileDialog>([=](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->acceptMode(), mode);
        QCOMPARE(dialog->nameFilters(),
                 QStringList({"All Files (*)", "HXR4C Text Files (*.HXR4C.txt)"}));
        QCOMPARE(dialog->selectedNameFilter(), QString("HXR4C Text Files (*.HXR4C.txt)"));
        // A name typed without an extension is saved with the dimension file's, so that the
        // import lists it; an import takes the name as it is.
        QCOMPARE(dialog->defaultSuffix(),
                 mode == QFileDialog::AcceptSave ? QString("HXR4C.txt") : QString());
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        if (mode == QFileDialog::AcceptOpen) {
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own Save or Open button
    });
}

// The title as the window system shows it, Qt's modified mark put in or left out.
QString shown_title(const QWidget& window) { return window.windowHandle()->title(); }

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { hxr4c::test::forget_chosen_folders(); }
    void export_writes_the_file_and_names_it_in_the_caption();
    void export_over_an_existing_file_asks_first();
    void cancel_leaves_everything_as_it_was();
    void import_reads_the_kite_back();
    void the_title_marks_a_kite_changed_since_its_file();
    void a_file_that_cannot_be_written_is_reported();
    void all_files_lists_names_without_a_dot();
};

void FileCommandsTest::export_writes_the_file_and_names_it_in_the_caption() {
    QTemporaryDir dir;
    Window w;
    // A name typed without an extension gets the dimension file's.
    choose(dir.filePath("my kite"), "Export Kestrin DoduRide dimensions to file",
           QFileDialog::AcceptSave);
    w.action("export")->trigger();
    QVERIFY(!QFile::exists(dir.filePath("my kite")));
    const QByteArray bytes = file_contents(dir.filePath("my kite.HXR4C.txt"));
    QVERIFY(bytes.startsWith("Kestrin DoduRide calculator -Calverin 2002-\r\n"));
    QCOMPARE(bytes.count("\r\n"), 93);
    QVERIFY(bytes.contains("A =\t138.00\r\n"));
    QCOMPARE(shown_title(*w), QString("Kestrin Para Wing (model 4C) - my kite.HXR4C.txt"));
}

void FileCommandsTest::export_over_an_existing_file_asks_first() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kite.HXR4C.txt");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older kite\n");
    }
    Window w;
    choose(path, "Export Kestrin DoduRide dimensions to file", QFileDialog::AcceptSave);
    // The dialog's own question; No keeps the old file.
    answer_overwrite_question(QMessageBox::No);
    w.action("export")->trigger();
    QCOMPARE(file_contents(path), QByteArray("an older kite\n"));

    choose(path, "Export Kestrin DoduRide dimensions to file", QFileDialog::AcceptSave);
    answer_overwrite_question(QMessageBox::Yes);
    w.action("export")->trigger();
    QVERIFY(file_contents(path).startsWith("Kestrin DoduRide calculator"));
}

void FileCommandsTest::cancel_leaves_everything_as_it_was() {
    Window w;
    const QString caption = w->windowTitle();
    choose({}, "Export Kestrin DoduRide dimensions to file", QFileDialog::AcceptSave);
    w.action("export")->trigger();
    choose({}, "Import Kestrin DoduRide dimensions from file", QFileDialog::AcceptOpen);
    w.action("import")->trigger();
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(w.platform->messages.empty());
}

void FileCommandsTest::import_reads_the_kite_back() {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.HXR4C.txt");
    {
        Window w;
        w.type("A", "200");
        // The pending edit of A is committed before the export writes the file.
        choose(path, "Export Kestrin DoduRide dimensions to file", QFileDialog::AcceptSave);
        QTest::keyClick(w.window.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(file_contents(path).contains("B =\t133.33\r\n"));
    }
    Window w;
    choose(path, "Import Kestrin DoduRide dimensions from file", QFileDialog::AcceptOpen);
    QTest::keyClick(w.window.get(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(w.text("A"), QString("200.00"));
    QCOMPARE(w.text("B"), QString("133.33"));
    QCOMPARE(w.text("A_length[0]"), QString("236.09"));
    QCOMPARE(shown_title(*w), QString("Kestrin Para Wing (model 4C) - big.HXR4C.txt"));
    QVERIFY(w.platform->messages.empty());
}

void FileCommandsTest::the_title_marks_a_kite_changed_since_its_file() {
    QTemporaryDir dir;
    const QString path = dir.filePath("marked.HXR4C.txt");
    const QString named = "Kestrin Para Wing (model 4C) - marked.HXR4C.txt";
    Window w;
    // The start-up kite names no file and has nothing to mark.
    w.type("A", "150");
    w.tab();
    QVERIFY(!w->isWindowModified());
    QVERIFY(!shown_title(*w).endsWith('*'));

    choose(path, "Export Kestrin DoduRide dimensions to file", QFileDialog::AcceptSave);
    w.action("export")->trigger();
    QCOMPARE(shown_title(*w), named);
    // Typed and not yet left already changes the kite the title names.
    w.type("B_length[1]", "99");
    QVERIFY(w->isWindowModified());
    QCOMPARE(shown_title(*w), named + "*");
    w.tab();
    QCOMPARE(shown_title(*w), named + "*");
    // Undo comes back to the kite the file holds; Redo leaves it again.
    w.action("undo")->trigger();
    QCOMPARE(shown_title(*w), named);
    w.action("redo")->trigger();
    QCOMPARE(shown_title(*w), named + "*");
    choose(path, "Export Kestrin DoduRide dimensions to file", QFileDialog::AcceptSave);
    answer_overwrite_question(QMessageBox::Yes);
    w.action("export")->trigger();
    QCOMPARE(shown_title(*w), named);
    // A box that only shows a part of the drawing is no part of the file.
    QTest::mouseClick(w.check("show_lines"), Qt::LeftButton);
    QCOMPARE(shown_title(*w), named);

    // Imported (a name given on the command line, whose "[*]" is its own), then changed.
    const QString odd = dir.filePath("[*] kite.HXR4C.txt");
    QVERIFY(QFile::copy(path, odd));
    Window other;
    other->import_file(odd.toStdString());
    QCOMPARE(shown_title(*other), QString("Kestrin Para Wing (model 4C) - [*] kite.HXR4C.txt"));
    QTest::mouseClick(other.check("Check_brake_C[5]"), Qt::LeftButton);
    QCOMPARE(shown_title(*other), QString("Kestrin Para Wing (model 4C) - [*] kite.HXR4C.txt*"));
}

void FileCommandsTest::a_file_that_cannot_be_written_is_reported() {
    QTemporaryDir dir;
    Window w;
    const QString caption = w->windowTitle();
    const QString path = dir.filePath("no such folder/kite.HXR4C.txt");
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("export")->trigger();
    QCOMPARE(w.platform->messages.size(), size_t{1});
    QVERIFY(w.platform->messages[0].find(path.toStdString()) != std::string::npos);
    QCOMPARE(w->windowTitle(), caption);
}

void FileCommandsTest::all_files_lists_names_without_a_dot() {
    QTemporaryDir dir;
    for (const char* name : {"my kite", "kite.HXR4C.txt"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The names each filter of the dialog offers for choice, All Files first.
    const QList<QStringList> offered{{"kite.HXR4C.txt", "my kite"}, {"kite.HXR4C.txt"}};
    Window w;
    qsizetype filters_seen = 0;
    when_shown<QFileDialog>([&](QFileDialog* dialog) {
        // Closed on every way out, a failed check included.
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model != nullptr);
        dialog->setDirectory(dir.path());
        const QModelIndex folder = model->index(dir.path());
        const auto choosable = [&] {
            QStringList names;
            for (int row = 0; row < model->rowCount(folder); ++row) {
                const QModelIndex entry = model->index(row, 0, folder);
                if (model->flags(entry).testFlag(Qt::ItemIsEnabled)) {
                    names << entry.data().toString();
                }
            }
            names.sort();
            return names;
        };
        QCOMPARE(dialog->nameFilters().size(), offered.size());
        for (const QString& filter : dialog->nameFilters()) {
            dialog->selectNameFilter(filter);
            // The model reads the folder and filters it in the background.
            QTRY_COMPARE(choosable(), offered[filters_seen]);
            ++filters_seen;
        }
    });
    w.action("import")->trigger();
    QCOMPARE(filters_seen, offered.size());
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"

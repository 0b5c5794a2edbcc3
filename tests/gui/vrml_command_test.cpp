// File > Render (VRML export) with the real file dialog: where the file is proposed, the world
// written and opened in the viewer, the overwrite question, cancel, a kite without a 3D model and
// a file that cannot be written.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/files/folder_check.h"
#include "vrml_export/kite_world.h"
#include "window_fixture.h"

using hxr4c::test::answer_overwrite_question;
using hxr4c::test::file_contents;
using hxr4c::test::when_shown;
using hxr4c::test::Window;

namespace {

// The exact title and filter that choose() expects; the filter must also be the one selected when
// the dialog opens.
const QString kTitle = "Export Kestrin DoduRide to VRML format";
const QString kWorldFilter = "HXR4c VRML Files (*.wrl)";

// Checks the dialog's settings, then answers it with `path` (empty: Cancel). `check_proposal` runs
// first, on the dialog as it opened.
void choose(const QString& path, std::function<void(QFileDialog*)> check_proposal = {}) {
    // Call choose() before triggering the command. The timer fires inside the modal loop of the
    // dialog, so every check below runs on the live dialog.
    when_shown<QFileDialog>([=](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), kTitle);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList({"All Files (*)", kWorldFilter}));
        QCOMPARE(dialog->selectedNameFilter(), kWorldFilter);
        QCOMPARE(dialog->defaultSuffix(), QString("wrl"));
        // With this option off, the dialog asks the overwrite question itself;
        // answer_overwrite_question depends on that question appearing.
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // This runs before selectFile, so the callback still sees the folder and file name that
        // the command proposed.
        if (check_proposal) {
            check_proposal(dialog);
        }
        // An empty path means Cancel: after reject the command gets no file, and no file is
        // written.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // accept is virtual, so QFileDialog's own accept runs despite the cast, including its
        // overwrite question when the file exists.
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own Save button
    });
}

// The world the core writes for the window's kite as it stands.
QByteArray world_of(Window& w) {
    // This is built from the kite and results as they stand now, so call it only after any pending
    // edit has been taken in. The tests compare it byte for byte with the file written.
    const std::string bytes = hxr4c::vrml_world(w->calculator().kite(), w->calculator().results());
    return QByteArray::fromStdString(bytes);
}

// The form as the user sees it: caption, every field, box, option and caption label.
QStringList form_seen(Window& w) {
    // Snapshots one string per control in findChildren order, with colours as #rrggbb and
    // visibility judged against the top-level window. Equal snapshots before and after a command
    // show that the command changed nothing the user sees.
    QStringList seen{w->windowTitle()};
    for (const auto* field : w->findChildren<hxr4c::NumberField*>()) {
        seen << QString("%1 '%2' %3 enabled=%4 shown=%5")
                    .arg(field->objectName(), field->text(),
                         field->palette().color(QPalette::Text).name())
                    .arg(field->isEnabled())
                    .arg(field->isVisibleTo(w.window.get()));
    }
    for (const auto* box : w->findChildren<QCheckBox*>()) {
        seen << QString("%1 checked=%2 enabled=%3 shown=%4")
                    .arg(box->objectName())
                    .arg(box->isChecked())
                    .arg(box->isEnabled())
                    .arg(box->isVisibleTo(w.window.get()));
    }
    for (const auto* option : w->findChildren<QRadioButton*>()) {
        seen << QString("%1 checked=%2").arg(option->objectName()).arg(option->isChecked());
    }
    for (const auto* label : w->findChildren<QLabel*>()) {
        seen << QString("%1 '%2' %3 shown=%4")
                    .arg(label->objectName(), label->text(),
                         label->palette().color(QPalette::WindowText).name())
                    .arg(label->isVisibleTo(w.window.get()));
    }
    return seen;
}

// Puts an older file in place before the export, so there is something to overwrite.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden entries are included and . and .. are left out, so a leftover hidden temporary file from
// a write would show up in the comparison.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Fixed text that the error messages must carry. The specific reason between kCannotBuild and
// kNothingWritten comes from the test data.
const std::string kCannotBuild = "The 3D model could not be built for this kite: ";
const std::string kNothingWritten = ". No file was written.";
const std::string kCannotWrite = "The 3D model could not be written: ";

// rfind from position 0 can only match at the start. For example, "abc" with "ab" gives 0, so the
// result is true.
bool starts_with(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// The size check comes first so that text.size() - end.size() cannot wrap. For example, "ab"
// against "xab" returns false without calling compare.
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The path is converted to std::string before the search, so names with spaces such as "my
// kite.wrl" match as written.
bool mentions(const std::string& text, const QString& part) {
    return text.find(part.toStdString()) != std::string::npos;
}

}  // namespace

class VrmlCommandTest : public QObject {
    Q_OBJECT
private slots:
    // This runs before every test function and every data row, so each dialog opens where a first
    // dialog would.
    void init() { hxr4c::test::forget_chosen_folders(); }
    void dialog_proposes_the_build_tree_or_documents_folder_data();
    void dialog_proposes_the_build_tree_or_documents_folder();
    void chosen_file_gets_the_world_and_opens_in_the_viewer_data();
    void chosen_file_gets_the_world_and_opens_in_the_viewer();
    void shortcut_renders_the_pending_edit();
    void existing_file_is_replaced_only_after_the_question_data();
    void existing_file_is_replaced_only_after_the_question();
    void kite_without_a_model_writes_nothing_data();
    void kite_without_a_model_writes_nothing();
    void file_that_cannot_be_written_is_reported_data();
    void file_that_cannot_be_written_is_reported();
};

void VrmlCommandTest::dialog_proposes_the_build_tree_or_documents_folder_data() {
    // Row values: "build" uses the real build tree, "installed" uses a writable temporary folder,
    // and "gone" uses a path under documents that does not exist.
    QTest::addColumn<QString>("program");
    // The window built beside the tests, in its build tree, which the tests may write.
    QTest::newRow("build tree") << "build";
    // An installed program's folder that anyone may write, and one that does not exist.
    QTest::newRow("installed, writable") << "installed";
    QTest::newRow("installed, gone") << "gone";
}

void VrmlCommandTest::dialog_proposes_the_build_tree_or_documents_folder() {
    QFETCH(QString, program);
    QTemporaryDir documents;
    QTemporaryDir installed;
    const QString program_folder =
        program == "build"       ? QString::fromStdString(hxr4c::test::program_folder())
        : program == "installed" ? installed.path()
                                 : documents.filePath("no such program folder");
    // This row only tests anything where the build tree can be written, so elsewhere it is
    // skipped.
    if (program == "build" && !hxr4c::folder_is_writable(program_folder.toStdString())) {
        QSKIP("the build tree is not the user's to write");
    }
    Window w(program_folder.toStdString());
    w.platform->documents = documents.path().toStdString();
    // The expected proposal is the program folder only for the build tree. Both installed rows
    // expect the documents folder, even the writable one.
    const QString folder = program == "build" ? program_folder : documents.path();
    // These snapshots are taken before the command, so the comparisons after Cancel can prove that
    // nothing changed.
    const QStringList program_files = entries(program_folder);
    const QStringList document_files = entries(documents.path());
    const QStringList form = form_seen(w);

    // This flag proves that the proposal check really ran. Without it, a command that opened no
    // dialog would pass.
    bool checked = false;
    choose({}, [&](QFileDialog* dialog) {
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
        // The proposed file is always VRML_export.wrl inside the expected folder.
        QCOMPARE(dialog->selectedFiles(), QStringList({QDir(folder).filePath("VRML_export.wrl")}));
        checked = true;
    });
    w.action("VRML_export")->trigger();
    QVERIFY(checked);

    // Cancel leaves everything as it was.
    QCOMPARE(entries(program_folder), program_files);
    QCOMPARE(entries(documents.path()), document_files);
    QVERIFY(w.platform->messages.empty());
    QVERIFY(w.platform->opened.empty());
    QCOMPARE(form_seen(w), form);
}

void VrmlCommandTest::chosen_file_gets_the_world_and_opens_in_the_viewer_data() {
    // false makes WatchedPlatform::open_document report failure, which is how a viewer that cannot
    // start looks to the program.
    QTest::addColumn<bool>("viewer_works");
    QTest::newRow("viewer starts") << true;
    QTest::newRow("no viewer") << false;
}

void VrmlCommandTest::chosen_file_gets_the_world_and_opens_in_the_viewer() {
    QFETCH(bool, viewer_works);
    QTemporaryDir dir;
    Window w;
    w.platform->viewer_works = viewer_works;
    // The expected world is taken before the export, from the same unchanged kite.
    const QByteArray world = world_of(w);
    const QStringList form = form_seen(w);
    const QString path = dir.filePath("my kite.wrl");

    choose(path);
    w.action("VRML_export")->trigger();

    QCOMPARE(file_contents(path), world);
    // The open is attempted even when the viewer fails; opened records the attempt, not a success.
    QCOMPARE(w.platform->opened, std::vector<std::string>{path.toStdString()});
    if (viewer_works) {
        QVERIFY(w.platform->messages.empty());
    } else {
        // With no viewer there is exactly one message, and it names both the file and the viewer
        // program.
        QCOMPARE(w.platform->messages.size(), size_t{1});
        const std::string& message = w.platform->messages[0];
        QVERIFY2(mentions(message, path), message.c_str());
        QVERIFY2(mentions(message, "view3dscene"), message.c_str());
    }
    // Only the world itself is left in the folder, and the form is as it was.
    QCOMPARE(entries(dir.path()), QStringList({"my kite.wrl"}));
    QCOMPARE(form_seen(w), form);
}

void VrmlCommandTest::shortcut_renders_the_pending_edit() {
    QTemporaryDir dir;
    Window w;
    const QByteArray first_world = world_of(w);
    const QString path = dir.filePath("big kite.wrl");
    // A span still being typed is taken in before the world is built.
    w.type("A", "200");
    choose(path);
    QTest::keyClick(w.window.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(w.text("A"), QString("200.00"));
    const QByteArray written = file_contents(path);
    QCOMPARE(written, world_of(w));
    QVERIFY(written != first_world);
    QCOMPARE(w.platform->opened, std::vector<std::string>{path.toStdString()});
    QVERIFY(w.platform->messages.empty());
}

void VrmlCommandTest::existing_file_is_replaced_only_after_the_question_data() {
    // The answer column gives the button pressed on the overwrite question.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("No keeps the old file") << QMessageBox::No;
    QTest::newRow("Yes replaces it") << QMessageBox::Yes;
}

void VrmlCommandTest::existing_file_is_replaced_only_after_the_question() {
    QFETCH(QMessageBox::StandardButton, answer);
    QTemporaryDir dir;
    const QString path = dir.filePath("kite.wrl");
    // This content differs from anything the core writes, so the file shows whether it was
    // replaced.
    const QByteArray old_world("#VRML V2.0 utf8\n# an older kite\n");
    write_file(path, old_world);
    Window w;
    const QByteArray world = world_of(w);

    choose(path);
    // This is queued after choose. Its nested timers fire once the question is up, and after No it
    // cancels the dialog that stays open.
    answer_overwrite_question(answer);
    w.action("VRML_export")->trigger();

    if (answer == QMessageBox::Yes) {
        QCOMPARE(file_contents(path), world);
        QCOMPARE(w.platform->opened, std::vector<std::string>{path.toStdString()});
    } else {
        // After No the export sees Cancel: the old bytes stay, nothing is opened, and no message
        // is shown.
        QCOMPARE(file_contents(path), old_world);
        QVERIFY(w.platform->opened.empty());
    }
    QVERIFY(w.platform->messages.empty());
    // Only the chosen name remains, so a replace leaves no temporary file behind.
    QCOMPARE(entries(dir.path()), QStringList({"kite.wrl"}));
}

void VrmlCommandTest::kite_without_a_model_writes_nothing_data() {
    // Columns: the field to type into, the keys, the reason text expected after kCannotBuild, and
    // whether an older file already exists.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("file_exists");
    // B bridles so close together that they all lie behind the first C bridle.
    QTest::newRow("B spacing 5, over an older file")
        << "B_B"
        << "5"
        << "no B bridle lies ahead of the first C bridle" << true;
    // C bridles so close together that the wing tip lies ahead of the first one.
    QTest::newRow("C spacing 5, new file")
        << "C_C"
        << "5"
        << "the wing tip lies ahead of the first C bridle" << false;
}

void VrmlCommandTest::kite_without_a_model_writes_nothing() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, reason);
    QFETCH(bool, file_exists);
    QTemporaryDir dir;
    const QString path = dir.filePath("kite.wrl");
    const QByteArray old_world("#VRML V2.0 utf8\n# an older kite\n");
    if (file_exists) {
        write_file(path, old_world);
    }
    Window w;
    w.type(qPrintable(field), keys);
    // Tab commits the value, so the form snapshot already shows the edited kite.
    w.tab();
    const QStringList form = form_seen(w);

    choose(path);
    if (file_exists) {
        // Yes lets the export go past the question, so the failure reported is the model one and
        // not a cancel.
        answer_overwrite_question(QMessageBox::Yes);
    }
    w.action("VRML_export")->trigger();

    QCOMPARE(w.platform->messages.size(), size_t{1});
    const std::string& message = w.platform->messages[0];
    // The expected message is kCannotBuild, then the reason, then kNothingWritten.
    QVERIFY2(starts_with(message, kCannotBuild + reason.toStdString()), message.c_str());
    QVERIFY2(ends_with(message, kNothingWritten), message.c_str());
    QVERIFY(w.platform->opened.empty());
    if (file_exists) {
        // Even after Yes the old file keeps its bytes. The build failure stops the export before
        // the chosen file is touched.
        QCOMPARE(file_contents(path), old_world);
        QCOMPARE(entries(dir.path()), QStringList({"kite.wrl"}));
    } else {
        QVERIFY(entries(dir.path()).isEmpty());
    }
    QCOMPARE(form_seen(w), form);
}

void VrmlCommandTest::file_that_cannot_be_written_is_reported_data() {
    // Paths the dialog itself would not accept: it is answered without being shown. Both stop a
    // write even when the tests run as root.
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << "a folder";
    QTest::newRow("inside a missing folder") << "no such folder/kite.wrl";
}

void VrmlCommandTest::file_that_cannot_be_written_is_reported() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    // This folder exists in every row. The first row names it as the file, and the second row
    // names a path under a folder that does not exist.
    QVERIFY(QDir(dir.path()).mkdir("a folder"));
    const QString path = dir.filePath(name);
    Window w;
    // This bypasses the real dialog, which would refuse both paths, and hands the path straight to
    // the command.
    w.platform->answer_file_dialogs_with = path.toStdString();
    const QStringList form = form_seen(w);

    w.action("VRML_export")->trigger();

    QCOMPARE(w.platform->messages.size(), size_t{1});
    const std::string& message = w.platform->messages[0];
    QVERIFY2(starts_with(message, kCannotWrite), message.c_str());
    QVERIFY2(mentions(message, path), message.c_str());
    QVERIFY(w.platform->opened.empty());
    // The folder is left as it was: no world, no temporary file.
    QCOMPARE(entries(dir.path()), QStringList({"a folder"}));
    QVERIFY(entries(dir.filePath("a folder")).isEmpty());
    QCOMPARE(form_seen(w), form);
}

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(VrmlCommandTest)
#include "vrml_command_test.moc"

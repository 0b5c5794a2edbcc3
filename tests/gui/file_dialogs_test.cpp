// Where the real window's file dialogs open and what they propose: an existing folder (the one
// last chosen for that kind of file, else the documents folder, else the home folder), the
// program's own folder only for a world beside a build, a name with its kind's extension, and the
// extension added to a name typed without one. The user's home is a temporary folder of the test;
// ctest runs the test again as the user nobody when it runs as root.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/explore/explore_window.h"
#include "gui/modules/window_modules.h"
#include "gui/platform/program_files.h"
#include "platform/files/folder_check.h"
#include "window_fixture.h"

using hxr4c::test::when_shown;
using hxr4c::test::Window;

namespace {

// The path this process loaded the shared library `name` from (the run as nobody loads the window
// modules from a copy, the build tree being out of its reach), or nothing.
QString loaded_library(const QString& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString mapping = QString::fromLocal8Bit(line.mid(line.indexOf(" /") + 1).trimmed());
        if (line.contains(" /") && QFileInfo(mapping).fileName() == name) {
            return mapping;
        }
    }
    return {};
}

// What a dialog showed when it opened.
struct Proposal {
    QString folder;
    QString name;  // the whole path selected
    bool seen = false;
};

// Runs `open`, which shows a save or open dialog, and cancels that dialog.
Proposal proposal_of(const std::function<void()>& open) {
    Proposal shown;
    when_shown<QFileDialog>([&](QFileDialog* dialog) {
        shown.folder = QDir(dialog->directory()).canonicalPath();
        shown.name = dialog->selectedFiles().value(0);
        shown.seen = true;
        dialog->reject();
    });
    open();
    return shown;
}

// Runs `open`, then, in the dialog it shows, goes to `folder`, chooses the filter entry `filter`
// with the keyboard (when one is given), types `name` into the name field as the user does and
// presses Enter.
void type_name(const std::function<void()>& open, const QString& folder, const QString& name,
               int filter = -1) {
    when_shown<QFileDialog>([=](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        if (filter >= 0) {
            hxr4c::test::choose_name_filter(dialog, dialog->nameFilters().value(filter));
        }
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(edit != nullptr);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog->isVisible()) {
            dialog->reject();
            QFAIL("Enter did not save");
        }
    });
    open();
}

// A save command of the window by its action's name, and what its dialog proposes.
struct SaveCommand {
    const char* action;
    const char* name;
};

constexpr SaveCommand kSaveCommands[] = {
    {"export", "kite.HXR4C.txt"},         {"VRML_export", "VRML_export.wrl"},
    {"export_3d_model", "kite.glb"},      {"profile_picture", "profile.svg"},
    {"cutting_list", "cutting_list.csv"},
};

QString canonical(const QString& folder) { return QDir(folder).canonicalPath(); }

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void save_dialogs_open_in_an_existing_folder_data();
    void save_dialogs_open_in_an_existing_folder();
    void explore_proposes_its_table_in_an_existing_folder();
    void the_world_goes_beside_a_build_only();
    void each_kind_keeps_the_folder_last_chosen();
    void a_kept_folder_that_is_gone_is_passed_over();
    void a_name_typed_without_extension_gets_the_kinds_data();
    void a_name_typed_without_extension_gets_the_kinds();

private:
    std::unique_ptr<QTemporaryDir> home_;
    QString program_;  // an installed program's folder: anyone's, outside any build tree
};

void FileDialogsTest::initTestCase() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // The documents folder is the home's Documents, and the kept folders live under the home.
    qputenv("HOME", QFile::encodeName(home_->path()));
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    program_ = home_->filePath("bin");
    QVERIFY(QDir().mkpath(program_));
    QVERIFY(!hxr4c::in_build_tree(program_.toStdString()));
    // Its window modules lie where an installation puts them: links to the ones this test has
    // loaded, so that the window loads the very files already loaded, else to copies beside this
    // test (as_nobody.sh puts them there), else to the build's.
    const QDir modules(QDir(program_).filePath(hxr4c::modules_from_program()));
    QVERIFY(QDir().mkpath(modules.path()));
    const QDir build(QString::fromStdString(hxr4c::test::program_folder()));
    const QDir here(QCoreApplication::applicationDirPath());
    for (const hxr4c::WindowModuleId id : hxr4c::kWindowModuleIds) {
        const QString name = hxr4c::module_file_name(id);
        QString source = loaded_library(name);
        if (source.isEmpty()) {
            source =
                QFile::exists(here.filePath(name)) ? here.filePath(name) : build.filePath(name);
        }
        QVERIFY(QFile::link(source, modules.filePath(name)));
    }
}

void FileDialogsTest::init() {
    hxr4c::test::forget_chosen_folders();
    QDir(home_->filePath("Documents")).removeRecursively();
}

void FileDialogsTest::save_dialogs_open_in_an_existing_folder_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("documents");
    for (const SaveCommand& command : kSaveCommands) {
        QTest::addRow("%s, with Documents", command.action)
            << command.action << command.name << true;
        QTest::addRow("%s, without Documents", command.action)
            << command.action << command.name << false;
    }
}

void FileDialogsTest::save_dialogs_open_in_an_existing_folder() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(bool, documents);
    if (documents) {
        QVERIFY(QDir(home_->path()).mkdir("Documents"));
    }
    const QString folder = canonical(home_->filePath(documents ? "Documents" : ""));
    Window w(program_.toStdString());
    const Proposal shown = proposal_of([&] { w.action(qPrintable(action))->trigger(); });
    QVERIFY(shown.seen);
    QCOMPARE(shown.folder, folder);
    QCOMPARE(QFileInfo(shown.name).fileName(), name);
    QCOMPARE(canonical(QFileInfo(shown.name).path()), folder);
    QVERIFY(w.platform->messages.empty());
}

void FileDialogsTest::explore_proposes_its_table_in_an_existing_folder() {
    Window w(program_.toStdString());
    w.action("explore")->trigger();
    auto* explore = w.window->findChild<hxr4c::ExploreWindow*>();
    QVERIFY(explore != nullptr);
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    const Proposal shown = proposal_of(
        [&] { QTest::mouseClick(explore->findChild<QPushButton*>("export_csv"), Qt::LeftButton); });
    QVERIFY(shown.seen);
    QCOMPARE(shown.folder, canonical(home_->path()));
    QVERIFY2(shown.name.endsWith(".csv"), qPrintable(shown.name));
}

void FileDialogsTest::the_world_goes_beside_a_build_only() {
    // The window built beside the tests runs in its build tree: a world is proposed there when
    // the user may write it (root; the user nobody may not). An installed program's folder is
    // never proposed, though anyone may write this one.
    // A build kept private to root (a clone in a folder only its owner may enter) is no build
    // tree the user nobody can see, nor a folder it may write.
    const std::string build = hxr4c::test::program_folder();
    const bool seen = QFileInfo(QString::fromStdString(build)).isReadable();
    QCOMPARE(hxr4c::in_build_tree(build), seen);
    const QString expected = seen && hxr4c::folder_is_writable(build)
                                 ? canonical(QString::fromStdString(build))
                                 : canonical(home_->path());
    Window built(build);
    QCOMPARE(proposal_of([&] { built.action("VRML_export")->trigger(); }).folder, expected);
    Window installed(program_.toStdString());
    QCOMPARE(proposal_of([&] { installed.action("VRML_export")->trigger(); }).folder,
             canonical(home_->path()));
}

void FileDialogsTest::each_kind_keeps_the_folder_last_chosen() {
    QVERIFY(QDir(home_->path()).mkpath("kites/one"));
    QVERIFY(QDir(home_->path()).mkpath("lists"));
    Window w(program_.toStdString());
    type_name([&] { w.action("export")->trigger(); }, home_->filePath("kites/one"), "first");
    QVERIFY(QFile::exists(home_->filePath("kites/one/first.HXR4C.txt")));
    type_name([&] { w.action("cutting_list")->trigger(); }, home_->filePath("lists"), "list.csv");
    QVERIFY(QFile::exists(home_->filePath("lists/list.csv")));

    // In this window and in the next one.
    for (int window = 0; window < 2; ++window) {
        Window again(program_.toStdString());
        Window& used = window == 0 ? w : again;
        QCOMPARE(proposal_of([&] { used.action("export")->trigger(); }).folder,
                 canonical(home_->filePath("kites/one")));
        QCOMPARE(proposal_of([&] { used.action("import")->trigger(); }).folder,
                 canonical(home_->filePath("kites/one")));
        QCOMPARE(proposal_of([&] { used.action("cutting_list")->trigger(); }).folder,
                 canonical(home_->filePath("lists")));
        // A kind never chosen yet still opens where every dialog first opens.
        QCOMPARE(proposal_of([&] { used.action("profile_picture")->trigger(); }).folder,
                 canonical(home_->path()));
    }
}

void FileDialogsTest::a_kept_folder_that_is_gone_is_passed_over() {
    QVERIFY(QDir(home_->path()).mkpath("gone"));
    Window w(program_.toStdString());
    type_name([&] { w.action("export_3d_model")->trigger(); }, home_->filePath("gone"), "kite.glb");
    QVERIFY(QFile::exists(home_->filePath("gone/kite.glb")));
    QVERIFY(QDir(home_->filePath("gone")).removeRecursively());
    QCOMPARE(proposal_of([&] { w.action("export_3d_model")->trigger(); }).folder,
             canonical(home_->path()));
}

void FileDialogsTest::a_name_typed_without_extension_gets_the_kinds_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");  // the entry chosen with the keyboard; -1: as proposed
    QTest::addColumn<QString>("written");
    QTest::newRow("dimension file") << "export"
                                    << "kite2" << -1 << "kite2.HXR4C.txt";
    QTest::newRow("dimension file, All Files") << "export"
                                               << "kite2" << 0 << "kite2";
    QTest::newRow("dimension file, a name with a dot") << "export"
                                                       << "kite.v2" << -1 << "kite.v2";
    QTest::newRow("world") << "VRML_export"
                           << "world" << -1 << "world.wrl";
    QTest::newRow("3D model as OBJ") << "export_3d_model"
                                     << "model" << 1 << "model.obj";
    QTest::newRow("profile picture as PNG") << "profile_picture"
                                            << "rows" << 1 << "rows.png";
    QTest::newRow("cutting list as PDF") << "cutting_list"
                                         << "list" << 1 << "list.pdf";
    QTest::newRow("buying list as PDF") << "buying_list"
                                        << "buy" << 1 << "buy.pdf";
}

void FileDialogsTest::a_name_typed_without_extension_gets_the_kinds() {
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QTemporaryDir dir;
    Window w(program_.toStdString());
    type_name([&] { w.action(qPrintable(action))->trigger(); }, dir.path(), typed, filter);
    QVERIFY2(QFile::exists(dir.filePath(written)),
             qPrintable(QDir(dir.path()).entryList(QDir::Files).join(", ")));
    if (written != typed) {
        QVERIFY(!QFile::exists(dir.filePath(typed)));
    }
    QVERIFY2(w.platform->messages.empty(),
             w.platform->messages.empty() ? "" : w.platform->messages.front().c_str());
}

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"

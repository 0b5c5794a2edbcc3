// The windows built as modules, opened from their menu commands as a user opens them, and the
// profile picture's files saved as a user saves them: each module found beside the program in the
// build tree and, installed, in its modules folder; a module that is missing or broken gives a
// message naming it, and the main window goes on working.
//
// This program links none of the modules, so each window it sees came through the loader.
// HXR4C_TEST_INSTALLED_BIN names an installed program's folder for the installed case.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "gui/modules/window_modules.h"
#include "window_fixture.h"

using hxr4c::WindowModuleId;
using hxr4c::test::Window;

namespace {

struct ModuleCase {
    WindowModuleId id;
    const char* action;
    const char* window_class;
};

const std::vector<ModuleCase>& module_cases() {
    static const std::vector<ModuleCase> cases{
        {WindowModuleId::explore, "explore", "hxr4c::ExploreWindow"},
        {WindowModuleId::measured_lines, "check_measured_lines", "hxr4c::MeasuredLinesWindow"},
        {WindowModuleId::view_3d, "view_3d", "hxr4c::KiteViewWindow"},
        {WindowModuleId::pattern, "canopy_pattern", "hxr4c::PatternWindow"},
    };
    return cases;
}

// The shown top-level window of the class `name`, if any.
QWidget* shown_window(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == name) {
            return widget;
        }
    }
    return nullptr;
}

// Whether the module `id` was loaded from `modules_folder`.
bool loaded_from(const Window& w, WindowModuleId id, const QString& modules_folder) {
    return QFileInfo(w.window->modules().loaded_from(id)).canonicalFilePath() ==
           QFileInfo(QDir(modules_folder).filePath(hxr4c::module_file_name(id)))
               .canonicalFilePath();
}

// File > Save profile picture… answered with `path`.
void save_profile_picture(const Window& w, const QString& path) {
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("profile_picture")->trigger();
}

// Opens each module's window from its menu command in a main window whose program lies in
// `program_folder`, and saves the profile picture as SVG, and checks that each module came from
// `modules_folder`.
void every_window_opens(const QString& program_folder, const QString& modules_folder) {
    Window w(program_folder.toStdString());
    for (const ModuleCase& module : module_cases()) {
        w.action(module.action)->trigger();
        QTRY_VERIFY2(shown_window(module.window_class) != nullptr, module.window_class);
        QVERIFY2(loaded_from(w, module.id, modules_folder), module.window_class);
    }
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString svg = QDir(folder.path()).filePath("profiles.svg");
    save_profile_picture(w, svg);
    QFile picture(svg);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QVERIFY(picture.readAll().contains("<svg"));
    QVERIFY(loaded_from(w, WindowModuleId::picture_files, modules_folder));
    QCOMPARE(w.platform->messages, std::vector<std::string>{});
}

// The window still types, rescales and redraws.
void main_window_works(Window& w) {
    w.type("A", "276");
    w.tab();
    QCOMPARE(w.text("A"), QString("276.00"));
    QCOMPARE(w.text("B"), QString("184.00"));
    QCOMPARE(w.differences_from_form(), QStringList());
}

}  // namespace

class WindowModulesTest : public QObject {
    Q_OBJECT
private slots:
    void each_module_loads_in_the_build_tree() {
        const QString folder = QString::fromStdString(hxr4c::test::program_folder());
        every_window_opens(folder, folder);
    }

    void each_module_loads_in_the_installed_tree() {
        const QString bin = qEnvironmentVariable("HXR4C_TEST_INSTALLED_BIN");
        if (bin.isEmpty()) {
            QSKIP("HXR4C_TEST_INSTALLED_BIN is not set (ctest's installed run sets it)");
        }
        // Nothing of the build tree beside the installed program.
        QVERIFY(
            !QFile::exists(QDir(bin).filePath(hxr4c::module_file_name(WindowModuleId::explore))));
        every_window_opens(bin, QDir(bin).filePath(QStringLiteral(HXR4C_MODULES_FROM_PROGRAM)));
    }

    void a_missing_module_is_named_and_the_window_goes_on() {
        const QTemporaryDir empty;
        QVERIFY(empty.isValid());
        Window w(empty.path().toStdString());
        for (const ModuleCase& module : module_cases()) {
            w.platform->messages.clear();
            w.action(module.action)->trigger();
            QCOMPARE(w.platform->messages.size(), std::size_t{1});
            const QString message = QString::fromStdString(w.platform->messages.front());
            QVERIFY2(message.contains(hxr4c::module_file_name(module.id)), qPrintable(message));
            QVERIFY2(message.startsWith(hxr4c::module_window_name(module.id)), qPrintable(message));
            QVERIFY2(message.contains("missing"), qPrintable(message));
            QCOMPARE(shown_window(module.window_class), nullptr);
            QVERIFY(w->modules().loaded_from(module.id).isEmpty());
        }
        // Without its module the profile picture says so, and what it left undone.
        w.platform->messages.clear();
        const QString svg = QDir(empty.path()).filePath("profiles.svg");
        save_profile_picture(w, svg);
        QCOMPARE(w.platform->messages.size(), std::size_t{2});
        const QString message = QString::fromStdString(w.platform->messages.front());
        QVERIFY2(message.startsWith("The profile picture cannot be drawn: its module "
                                    "hxr4c_picture_files.so is missing"),
                 qPrintable(message));
        QCOMPARE(w.platform->messages.back(),
                 "The profile picture could not be drawn. No file was written.");
        QVERIFY(!QFile::exists(svg));
        main_window_works(w);
        // Asked again, the window is looked for again: a module put back later is found.
        w.platform->messages.clear();
        w.action("explore")->trigger();
        QCOMPARE(w.platform->messages.size(), std::size_t{1});
    }

    void a_broken_module_is_named_with_the_reason() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path =
            QDir(folder.path()).filePath(hxr4c::module_file_name(WindowModuleId::explore));
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a shared object\n");
        broken.close();

        Window w(folder.path().toStdString());
        w.action("explore")->trigger();
        QCOMPARE(w.platform->messages.size(), std::size_t{1});
        const QString message = QString::fromStdString(w.platform->messages.front());
        QVERIFY2(message.startsWith("The Explore window"), qPrintable(message));
        QVERIFY2(message.contains(path), qPrintable(message));
        QVERIFY2(message.contains("does not load"), qPrintable(message));
        QCOMPARE(shown_window("hxr4c::ExploreWindow"), nullptr);
        main_window_works(w);
    }
};

QTEST_MAIN(WindowModulesTest)
#include "window_modules_test.moc"

// hxr4c-calculator's command line: --help, --version, usage errors, and a FILE that the window
// imports once it is up, as the desktop gives it on a double-click, after the session is kept.
// The windows here are built as the program builds its own, while fontconfig reads the installed
// fonts on a thread.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/state_file.h"
#include "gui/main_window/command_line.h"
#include "gui/main_window/fonts_ahead.h"
#include "gui/main_window/session_keeper.h"
#include "gui/platform/session_store.h"
#include "window_fixture.h"

using hxr4c::FieldName;
using hxr4c::MainWindow;
using hxr4c::QtOptions;
using hxr4c::SessionStore;
using hxr4c::WindowCommandLine;
using hxr4c::test::Window;

namespace {

const QString kStartCaption = "Kestrin Para Wing (model 4C) cascade bridling calculator";
const QString kData = QStringLiteral(HXR4C_TEST_DATA);

std::vector<std::string> words(const QString& line) {
    std::vector<std::string> out;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
        out.push_back(word.toStdString());
    }
    return out;
}

QStringList shown(const std::vector<std::string>& messages) {
    QStringList out;
    for (const std::string& text : messages) {
        out << QString::fromStdString(text);
    }
    return out;
}

std::vector<std::string> field_texts(const Window& w) {
    std::vector<std::string> texts;
    for (const hxr4c::FieldId id : hxr4c::Form::all_fields()) {
        texts.push_back(w.window->calculator().kite().form.field(id).text);
    }
    return texts;
}

// The window as main() opens it for these arguments, Qt's own options already taken out, its
// session kept in `sessions`; back once what waits for the first paint has run.
void start(Window& w, const std::vector<std::string>& args, const QString& sessions) {
    const auto parsed = hxr4c::parse_window_command_line(args, QtOptions::taken_out);
    QVERIFY(std::holds_alternative<WindowCommandLine>(parsed));
    w->open_at_start([sessions] { return std::make_unique<SessionStore>(sessions); },
                     std::get<WindowCommandLine>(parsed).file);
    // The file is imported right after the session is kept.
    QTRY_VERIFY(w->session() != nullptr);
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void command_line_data();
    void command_line();
    void help_and_version_answer_on_stdout();
    void a_file_on_the_command_line_is_imported_data();
    void a_file_on_the_command_line_is_imported();
    void the_session_and_the_file_wait_for_the_first_paint();
    void fonts_asked_for_again_are_read_once();
};

void StartUpTest::initTestCase() {
    // Nothing has asked for a font yet: the first window below waits for this reading.
    hxr4c::read_fonts_ahead();
}

void StartUpTest::command_line_data() {
    QTest::addColumn<QString>("args");
    QTest::addColumn<bool>("qt_options_taken_out");
    QTest::addColumn<QString>("error");  // empty: parsed
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("file");  // empty: none
    // Before Qt starts: only --help, --version and unknown long options count.
    QTest::newRow("nothing") << "" << false << "" << false << false << "";
    QTest::newRow("help") << "--help" << false << "" << true << false << "";
    QTest::newRow("short help") << "-h" << false << "" << true << false << "";
    QTest::newRow("version beside Qt's option")
        << "-style fusion --version" << false << "" << false << true << "";
    QTest::newRow("unknown long option")
        << "kite.txt --open" << false << "unknown option --open" << false << false << "";
    QTest::newRow("help, then a wrong option")
        << "--help --bogus" << false << "unknown option --bogus" << false << false << "";
    QTest::newRow("Qt's options and files wait")
        << "-style fusion a b" << false << "" << false << false << "";
    QTest::newRow("after -- nothing is an option")
        << "-- --help" << false << "" << false << false << "";
    // After Qt has taken out its options: the FILE, and anything else is an error.
    QTest::newRow("no file") << "" << true << "" << false << false << "";
    QTest::newRow("a file") << "kite.HXR4C.txt" << true << "" << false << false << "kite.HXR4C.txt";
    QTest::newRow("a file named -") << "-" << true << "" << false << false << "-";
    QTest::newRow("a file starting with -")
        << "-- -kite.txt" << true << "" << false << false << "-kite.txt";
    QTest::newRow("an option Qt did not take")
        << "-x kite.txt" << true << "unknown option -x" << false << false << "";
    QTest::newRow("two files") << "a.txt b.txt" << true
                               << "only one FILE can be opened, got a.txt and b.txt" << false
                               << false << "";
}

void StartUpTest::command_line() {
    QFETCH(QString, args);
    QFETCH(bool, qt_options_taken_out);
    QFETCH(QString, error);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, file);
    const auto parsed = hxr4c::parse_window_command_line(
        words(args), qt_options_taken_out ? QtOptions::taken_out : QtOptions::still_in);
    if (!error.isEmpty()) {
        QVERIFY(std::holds_alternative<std::string>(parsed));
        QCOMPARE(QString::fromStdString(std::get<std::string>(parsed)), error);
        return;
    }
    QVERIFY(std::holds_alternative<WindowCommandLine>(parsed));
    const WindowCommandLine& line = std::get<WindowCommandLine>(parsed);
    QCOMPARE(line.help, help);
    QCOMPARE(line.version, version);
    QCOMPARE(QString::fromStdString(line.file.value_or("")), file);
}

void StartUpTest::help_and_version_answer_on_stdout() {
    struct Case {
        const char* args;
        std::optional<int> status;
        const char* out_starts;
        const char* err;
    };
    const Case cases[] = {
        {"--help", 0, "Usage: hxr4c-calculator [OPTION ...] [FILE]\n", ""},
        {"--version", 0, "hxr4c-calculator 2.1.3\n", ""},
        {"--nope", 2, "",
         "hxr4c-calculator: unknown option --nope (see hxr4c-calculator --help)\n"},
        {"kite.HXR4C.txt", std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        const auto answer = hxr4c::answer_without_window(
            hxr4c::parse_window_command_line(words(c.args), QtOptions::still_in));
        QCOMPARE(answer.has_value(), c.status.has_value());
        if (!answer) {
            continue;
        }
        QCOMPARE(answer->status, *c.status);
        QVERIFY2(answer->out.rfind(c.out_starts, 0) == 0, c.args);
        QCOMPARE(answer->err, std::string(c.err));
    }
}

void StartUpTest::a_file_on_the_command_line_is_imported_data() {
    // A file of the test data, "notes" (a text file of some other program), "folder" or
    // "missing".
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");  // in the current folder
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("messages");  // %1: the file's full path
    QTest::addColumn<QString>("A");
    QTest::newRow("no argument") << ""
                                 << "" << kStartCaption << QStringList() << "138.00";
    QTest::newRow("a good file") << "startup_point.HXR4C.txt"
                                 << "kite.HXR4C.txt"
                                 << "Kestrin Para Wing (model 4C) - kite.HXR4C.txt" << QStringList()
                                 << "150.00";
    QTest::newRow("a good file renamed")
        << "startup_point.HXR4C.txt"
        << "my kite.txt"
        << "Kestrin Para Wing (model 4C) - my kite.txt" << QStringList() << "150.00";
    QTest::newRow("a file with an error line")
        << "bad_values.HXR4C.txt"
        << "bad.HXR4C.txt"
        << "Kestrin Para Wing (model 4C) - bad.HXR4C.txt"
        << QStringList{"error line 9 : expected positive value",
                       "error line 44 : expected  0 or 1 for brake value"}
        << "150.00";
    QTest::newRow("not a dimension file")
        << "notes"
        << "kite.HXR4C.txt" << kStartCaption
        << QStringList{"incorrect import file format : expected string (Kestrin DoduRide "
                       "calculator -Calverin 2002-)"}
        << "138.00";
    QTest::newRow("a missing file")
        << "missing"
        << "gone.HXR4C.txt" << kStartCaption
        << QStringList{"The dimension file could not be read: %1: No such file or directory"}
        << "138.00";
    QTest::newRow("a folder") << "folder"
                              << "kites.HXR4C.txt" << kStartCaption
                              << QStringList{"The dimension file could not be read: %1: Is a "
                                             "directory"}
                              << "138.00";
}

void StartUpTest::a_file_on_the_command_line_is_imported() {
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);
    QFETCH(QString, A);
    // The desktop starts the program in some folder with a name relative to it, or a full path.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (source == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (source == "notes") {
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Kite notes\r\nA =\t150.00\r\n");
    } else if (!source.isEmpty() && source != "missing") {
        // A master size of 150 shows in A that the file was read.
        QFile in(QDir(kData).filePath(source));
        QFile out(path);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.readAll().replace("A =\t138.00\r\n", "A =\t150.00\r\n"));
    }
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    Window w;
    start(w, name.isEmpty() ? std::vector<std::string>{} : std::vector{name.toStdString()},
          dir.filePath("sessions"));
    QVERIFY(QDir::setCurrent(here));

    QCOMPARE(shown(w.platform->messages), messages.replaceInStrings("%1", path));
    // As the window system shows it: Qt's modified mark put in or left out.
    QCOMPARE(w->windowHandle()->title(), caption);
    QCOMPARE(w.text("A"), A);
    QCOMPARE(w.differences_from_form(), QStringList());

    // The File menu's import of the same file says the same and leaves the same fields.
    if (!name.isEmpty()) {
        Window by_menu;
        by_menu.platform->answer_file_dialogs_with = path.toStdString();
        by_menu.action("import")->trigger();
        QCOMPARE(by_menu.platform->messages, w.platform->messages);
        QCOMPARE(field_texts(by_menu), field_texts(w));
    }
}

void StartUpTest::the_session_and_the_file_wait_for_the_first_paint() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("kite.HXR4C.txt");
    QFile in(QDir(kData).filePath("startup_point.HXR4C.txt"));
    QFile out(path);
    QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    out.write(in.readAll().replace("A =\t138.00\r\n", "A =\t150.00\r\n"));
    out.close();
    const QString sessions = dir.filePath("sessions");

    MainWindow window(hxr4c::test::program_folder(),
                      std::make_unique<hxr4c::test::WatchedPlatform>());
    window.open_at_start([sessions] { return std::make_unique<SessionStore>(sessions); },
                         path.toStdString());
    // The window shows the start-up kite first, and nothing of the session is on the disk yet:
    // its lock is synced, which the first paint need not wait for.
    QCOMPARE(window.session(), nullptr);
    QVERIFY(!QFileInfo::exists(sessions));
    QCOMPARE(window.calculator().kite().form.field({FieldName::A, 0}).text, "138.00");

    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.session() != nullptr);
    QCOMPARE(window.calculator().kite().form.field({FieldName::A, 0}).text, "150.00");
    // The session keeps the imported kite, as it keeps every change.
    const QString kept = window.session()->store().own_path();
    QTRY_VERIFY(QFileInfo::exists(kept));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const hxr4c::Calculator& calculator = window.calculator();
    QCOMPARE(file.readAll().toStdString(),
             hxr4c::state_text(calculator.recorded_state(), calculator.kite().mark));
}

void StartUpTest::fonts_asked_for_again_are_read_once() {
    // A second start while the first reading runs, or a wait after it ended, neither starts nor
    // waits for another thread.
    hxr4c::read_fonts_ahead();
    hxr4c::read_fonts_ahead();
    hxr4c::wait_for_fonts();
    hxr4c::wait_for_fonts();
    const Window w;
    const QLineEdit* field = w.field("A");
    QVERIFY(field != nullptr);
    QVERIFY(QFontMetrics(field->font()).horizontalAdvance(field->text()) > 0);
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"

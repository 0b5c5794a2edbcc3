// ? > Help and Ctrl+H: the help page beside the program, shown inside the program in a window of
// its own, so that help works where no web browser is installed.

#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

const QString kPage = QStringLiteral("Vaxo_HXR4C_calculator.html");

// The program's help windows, shown or not.
QList<QWidget*> help_windows() {
    QList<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "help_window") {
            found << top;
        }
    }
    return found;
}

void press_ctrl_h(Window& w) {
    QApplication::setActiveWindow(w.window.get());
    QTest::keyClick(w.window.get(), Qt::Key_H, Qt::ControlModifier);
}

QTextBrowser* shown_help(Window& w) {
    press_ctrl_h(w);
    const QList<QWidget*> windows = help_windows();
    if (windows.size() != 1 || !windows.front()->isVisible()) {
        return nullptr;
    }
    return windows.front()->findChild<QTextBrowser*>("help_browser");
}

// Clicks the link whose words are `text`, where the page shows them.
void click_link(QTextBrowser* browser, const QString& text) {
    const QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor inside = found;
    inside.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->setTextCursor(inside);
    browser->ensureCursorVisible();
    const QPoint where = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, where);
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void ctrl_h_shows_the_page_in_one_window_of_its_own();
    void links_data();
    void links();
    void a_missing_page_is_named_in_a_message();
    void an_installed_program_finds_the_page_in_its_data_folder_data();
    void an_installed_program_finds_the_page_in_its_data_folder();
};

void HelpTest::ctrl_h_shows_the_page_in_one_window_of_its_own() {
    Window w;
    QTextBrowser* browser = shown_help(w);
    QVERIFY(browser != nullptr);
    QWidget* help = browser->window();
    QVERIFY(help != w.window.get());
    QCOMPARE(help->windowTitle(), QString("Kestrin Para Wing (model 4C) calculator: help"));
    QVERIFY(browser->toPlainText().contains("Bridling modes"));
    QCOMPARE(QFileInfo(browser->source().toLocalFile()).fileName(), kPage);
    QCOMPARE(QFileInfo(browser->source().toLocalFile()).absolutePath(),
             QDir(QString::fromStdString(hxr4c::test::program_folder())).absolutePath());
    // No viewer was asked for and nothing went wrong.
    QVERIFY(w.platform->opened.empty());
    QVERIFY(w.platform->messages.empty());

    // The next Ctrl+H, from the calculator's window, brings the same window back to the front,
    // also after it was closed.
    QCOMPARE(shown_help(w), browser);
    help->close();
    QCOMPARE(shown_help(w), browser);
    QCOMPARE(help_windows().size(), 1);
    QTRY_VERIFY(help->isActiveWindow());
}

void HelpTest::links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("viewer_works");
    QTest::addColumn<QString>("opened_outside");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("a part of the page") << "The 3D model" << true << ""
                                        << "model";
    QTest::newRow("the author's address")
        << "https://www.example.org/hxr4c" << true << "https://www.example.org/hxr4c"
        << "";
    QTest::newRow("the author's address without a browser")
        << "https://www.example.org/hxr4c" << false << "https://www.example.org/hxr4c"
        << "";
}

void HelpTest::links() {
    QFETCH(QString, link);
    QFETCH(bool, viewer_works);
    QFETCH(QString, opened_outside);
    QFETCH(QString, anchor);
    Window w;
    w.platform->viewer_works = viewer_works;
    QTextBrowser* browser = shown_help(w);
    QVERIFY(browser != nullptr);
    const QUrl page = browser->source();
    // From the top of the page, where the contents are.
    browser->verticalScrollBar()->setValue(0);
    click_link(browser, link);

    std::vector<std::string> expected_opened;
    if (!opened_outside.isEmpty()) {
        expected_opened.push_back(opened_outside.toStdString());
    }
    QCOMPARE(w.platform->opened, expected_opened);
    // The page stays, scrolled to the part a link within it names.
    QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment), page);
    QCOMPARE(browser->source().fragment(), anchor);
    if (!anchor.isEmpty()) {
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }
    // Without a browser the user is told so.
    QCOMPARE(w.platform->messages.size(), size_t{viewer_works ? 0u : 1u});
    if (!viewer_works) {
        QVERIFY(w.platform->messages[0].find(opened_outside.toStdString()) != std::string::npos);
    }
}

void HelpTest::a_missing_page_is_named_in_a_message() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Window w(folder.path().toStdString());
    press_ctrl_h(w);
    QCOMPARE(w.platform->messages.size(), size_t{1});
    const QString message = QString::fromStdString(w.platform->messages[0]);
    QVERIFY2(message.contains(QDir(folder.path()).filePath(kPage)), qPrintable(message));
    QVERIFY(help_windows().empty() || !help_windows().front()->isVisible());
    QVERIFY(w->isVisible());
}

void HelpTest::an_installed_program_finds_the_page_in_its_data_folder_data() {
    // Pages in a prefix as `cmake --install` lays it out: the program in bin, its data folder
    // relative to it as the build configured it.
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("shown");
    const QString installed = "bin/" HXR4C_DATA_FROM_PROGRAM "/" + kPage;
    QTest::newRow("installed") << QStringList{installed} << installed;
    QTest::newRow("beside the program first")
        << QStringList{installed, "bin/" + kPage} << "bin/" + kPage;
}

void HelpTest::an_installed_program_finds_the_page_in_its_data_folder() {
    QFETCH(QStringList, pages);
    QFETCH(QString, shown);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath("bin"));
    for (const QString& page : pages) {
        const QString path = QDir::cleanPath(root.filePath(page));
        QVERIFY(root.mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(
            QDir(QString::fromStdString(hxr4c::test::program_folder())).filePath(kPage), path));
    }
    Window w(root.filePath("bin").toStdString());
    QTextBrowser* browser = shown_help(w);
    QVERIFY(browser != nullptr);
    QCOMPARE(browser->source().toLocalFile(), QDir::cleanPath(root.filePath(shown)));
    QVERIFY(browser->toPlainText().contains("Bridling modes"));
    QVERIFY(w.platform->messages.empty());
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"

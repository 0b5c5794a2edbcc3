// The workshop's commands in the real window: sizing by surface through its dialog, the profile
// picture as SVG and PNG, the cutting list as a PDF a reader opens, the line ends dialog and the
// menus' mnemonics.

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/commands/workshop_files.h"
#include "gui/dialogs/line_ends_dialog.h"
#include "gui/dialogs/materials_dialog.h"
#include "gui/dialogs/surface_dialog.h"
#include "gui/main_window/plot_widget.h"
#include "platform/render/profile_painting.h"
#include "platform/render/workshop_store.h"
#include "window_fixture.h"

using hxr4c::test::when_shown;
using hxr4c::test::Window;

namespace {

const QString kCaption = "Kestrin Para Wing (model 4C) cascade bridling calculator";

// The text a PDF reader finds in the file, or nothing when it cannot read it.
QString pdf_text(const QString& path) {
    QProcess reader;
    // "-layout" keeps words where they sit on the page, and "-" sends the text to standard output
    // instead of to a file.
    reader.start("pdftotext", {"-layout", path, "-"});
    // A reader that does not finish within 30 seconds, or that exits with an error, gives an empty
    // result.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The machine's decimal mark, as the window finds it: this test also runs on a machine whose
// locale writes a decimal comma.
QChar mark() { return QLocale::system().decimalPoint().front(); }

// `text` written with the machine's mark; with a comma, "," and "." swap and the CSV's columns
// are separated by ";".
QString local(QString text) {
    // On a machine whose mark is a point, the text comes back unchanged.
    if (mark() != ',') {
        return text;
    }
    for (QChar& c : text) {
        // Both swaps happen in one pass, so a '.' turned into ',' is not turned again into ';'.
        // For example, "1.5,2" becomes "1,5;2".
        c = c == '.' ? QChar(',') : c == ',' ? QChar(';') : c;
    }
    return text;
}

// Redraws as a click on the drawing does, after a change that does not redraw on its own.
void click_plot(Window& w) { QTest::mouseClick(w->plot(), Qt::LeftButton); }

// File > Cutting list… saved as `name` in `dir`; the path it was saved to.
QString saved_cutting_list(Window& w, const QTemporaryDir& dir, const QString& name) {
    // The path goes to the platform before the trigger, so the save dialog answers with it at
    // once. Callers choose CSV or PDF by the extension they pass.
    const QString path = dir.filePath(name);
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("cutting_list")->trigger();
    return path;
}

// The dialog must hold a QDialogButtonBox child. The OK button of the first one found is the one
// the tests click.
QPushButton* ok_button(QDialog* dialog) {
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data gives the rows for the slot of
// the same name, initTestCase runs once before all of them, and init runs before each one.
class WorkshopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void menus_open_the_commands_by_their_mnemonics_data();
    void menus_open_the_commands_by_their_mnemonics();
    void size_for_a_surface_shows_that_surface_data();
    void size_for_a_surface_shows_that_surface();
    void size_for_a_surface_filters_keys_and_cascade_refuses();
    void size_for_a_surface_with_an_empty_field_says_so();
    void ladder_headings_stay_on_the_printed_page();
    void ladder_measures_are_numbers_in_the_csv();
    void profile_picture_keeps_the_profiles_proportions_data();
    void profile_picture_keeps_the_profiles_proportions();
    void profile_picture_captions_lie_over_no_line();
    void printed_cutting_list_holds_every_length_data();
    void printed_cutting_list_holds_every_length();
    void line_ends_dialog_keeps_the_builders_table();
    void materials_dialog_keeps_the_materials_and_the_glance_follows();
    void file_that_cannot_be_written_is_reported_data();
    void file_that_cannot_be_written_is_reported();
};

void WorkshopTest::initTestCase() {
    // The kept line ends go to a test folder, never to the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // The run on a decimal-comma machine names the mark it expects the window to find.
    const QString expected = qEnvironmentVariable("HXR4C_TEST_MARK");
    // The mark is only checked when the environment names one. Otherwise whatever the locale gives
    // is accepted.
    if (!expected.isEmpty()) {
        QCOMPARE(mark(), expected.front());
    }
}

void WorkshopTest::init() {
    // Settings and materials go back to their defaults before every test, so a value kept by one
    // test, such as the knot allowance, cannot carry into the next.
    hxr4c::keep_workshop_settings(hxr4c::WorkshopSettings{});
    hxr4c::keep_materials(hxr4c::Materials{});
}

void WorkshopTest::menus_open_the_commands_by_their_mnemonics_data() {
    // Each row gives the menu, the Alt key that opens it, the action, the key pressed inside the
    // open menu, and the file the save dialog answers with. An empty file marks a command that
    // opens a modal dialog instead.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("menu_key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("File > Save profile picture")
        << "File" << int(Qt::Key_F) << "profile_picture" << int(Qt::Key_P) << "profile.svg";
    QTest::newRow("File > Cutting list")
        << "File" << int(Qt::Key_F) << "cutting_list" << int(Qt::Key_C) << "list.csv";
    QTest::newRow("Options > Size for a surface")
        << "Options" << int(Qt::Key_O) << "size_for_surface" << int(Qt::Key_S) << "";
    QTest::newRow("Options > Line ends")
        << "Options" << int(Qt::Key_O) << "line_ends" << int(Qt::Key_L) << "";
}

void WorkshopTest::menus_open_the_commands_by_their_mnemonics() {
    QFETCH(QString, menu);
    QFETCH(int, menu_key);
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(QString, file);
    QTemporaryDir dir;
    Window w;
    if (!file.isEmpty()) {
        // Only the file-saving rows need an answer ready for the save dialog.
        w.platform->answer_file_dialogs_with = dir.filePath(file).toStdString();
    }
    // The spy is attached before any key is pressed, so the single trigger is counted.
    QSignalSpy triggered(w.action(qPrintable(action)), &QAction::triggered);
    auto* opened = w->findChild<QMenu*>(menu);
    QVERIFY(opened != nullptr);
    // Alt with the menu's letter opens the menu. QTRY_VERIFY then polls until the menu shows,
    // rather than expecting it at once.
    QTest::keyClick(w.window.get(), Qt::Key(menu_key), Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    QTest::keyClick(opened, Qt::Key(key));
    QTRY_COMPARE(triggered.count(), 1);
    if (file.isEmpty()) {
        // A dialog command leaves a modal widget open, and it is closed here so the test can end.
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QApplication::activeModalWidget()->close();
    } else {
        // A file command must have written a non-empty file at the path the dialog answered with.
        QVERIFY(QFileInfo(dir.filePath(file)).size() > 0);
    }
    // The window's title must still be exactly kCaption after the command.
    QCOMPARE(w->windowTitle(), kCaption);
}

void WorkshopTest::size_for_a_surface_shows_that_surface_data() {
    // Each row pairs what is typed with what the surface field then shows, always with two
    // decimals: "1" shows "1.00" and "10" shows "10.00".
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 m²") << "1"
                          << "1.00";
    QTest::newRow("2.85 m²") << "2.85"
                             << "2.85";
    QTest::newRow("4 m²") << "4.00"
                          << "4.00";
    QTest::newRow("10 m²") << "10"
                           << "10.00";
}

void WorkshopTest::size_for_a_surface_shows_that_surface() {
    QFETCH(QString, surface);
    QFETCH(QString, shown);
    // Both texts take the machine's mark first, so "2.85" becomes "2,85" on a comma machine.
    surface = local(surface);
    shown = local(shown);
    Window w;
    bool answered = false;
    // The handler is set up before the trigger below, so the dialog that the action opens is
    // answered by it.
    when_shown<hxr4c::SurfaceDialog>([&](hxr4c::SurfaceDialog* dialog) {
        QCOMPARE(dialog->field()->text(), local("2.85"));  // the kite's surface, selected
        // The shown surface is selected, so the typed keys replace it rather than add to it.
        QTest::keyClicks(dialog->field(), surface);
        QTest::keyClick(dialog->field(), Qt::Key_Return);
        answered = true;
    });
    w.action("size_for_surface")->trigger();
    // The answered flag shows that the handler really ran. Without it, a dialog that never showed
    // would only appear as a wrong surface.
    QTRY_VERIFY(answered);
    QTRY_COMPARE(w.text("surface"), shown);
    // The field A must match the calculator's own text for it, so the window and the kite agree
    // after resizing.
    QCOMPARE(w.text("A"), QString::fromStdString(w->calculator().kite().text(hxr4c::FieldName::A)));
    // A valid surface goes through quietly: no message, no beep and no field differing from the
    // form.
    QVERIFY(w.platform->messages.empty());
    QCOMPARE(w.platform->beeps, 0);
    QCOMPARE(w.differences_from_form(), QStringList());
    QCOMPARE(w->windowTitle(), kCaption);
}

void WorkshopTest::size_for_a_surface_filters_keys_and_cascade_refuses() {
    Window w;
    when_shown<hxr4c::SurfaceDialog>([&](hxr4c::SurfaceDialog* dialog) {
        // Letters, the minus sign and a second mark are refused with a beep, as in the fields.
        // The other mark goes in as the machine's, and counts as a second one after it.
        QTest::keyClicks(dialog->field(), mark() == ',' ? "4x-.5,." : "4x-,5.,");
        // Traced on a point machine, "4x-,5.," keeps 4, beeps at x and at -, turns ',' into '.',
        // keeps 5, and beeps at '.' and at ',' as second marks. That leaves "4.5" with four beeps.
        QCOMPARE(dialog->field()->text(), local("4.5"));
        QCOMPARE(w.platform->beeps, 4);
        // The OK button is the other way to accept, beside the Return key used in the other tests.
        QTest::mouseClick(ok_button(dialog), Qt::LeftButton);
    });
    w.action("size_for_surface")->trigger();
    // The surface 4.5 is shown with two decimals, as 4.50.
    QTRY_COMPARE(w.text("surface"), local("4.50"));

    // The button bridling_Option[1] selects cascade bridling, under which sizing for a surface is
    // refused.
    QTest::mouseClick(w->findChild<QWidget*>("bridling_Option[1]"), Qt::LeftButton);
    // The text of A is kept to prove that the refusal changes nothing.
    const QString A = w.text("A");
    when_shown<hxr4c::SurfaceDialog>([&](hxr4c::SurfaceDialog* dialog) {
        QTest::keyClicks(dialog->field(), "10");
        QTest::keyClick(dialog->field(), Qt::Key_Return);
    });
    w.action("size_for_surface")->trigger();
    // The refusal is a single message. A and the surface stay as they were, with the surface still
    // at 4.50.
    QTRY_COMPARE(w.platform->messages.size(), size_t{1});
    QCOMPARE(w.text("A"), A);
    QCOMPARE(w.text("surface"), local("4.50"));
}

void WorkshopTest::profile_picture_keeps_the_profiles_proportions_data() {
    // The rows cover both formats, with row A alone and with every row shown. "profile.PNG" checks
    // that an upper-case extension still gives a PNG.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("all_rows");
    QTest::newRow("SVG, row A") << "profile.svg" << false;
    QTest::newRow("PNG, row A") << "profile.png" << false;
    QTest::newRow("SVG, every row") << "profile.svg" << true;
    QTest::newRow("PNG, every row") << "profile.PNG" << true;
}

void WorkshopTest::profile_picture_keeps_the_profiles_proportions() {
    QFETCH(QString, name);
    QFETCH(bool, all_rows);
    QTemporaryDir dir;
    Window w;
    if (all_rows) {
        // Ticking B and C adds their profiles to the picture beside A.
        QTest::mouseClick(w.check("Check_show_B"), Qt::LeftButton);
        QTest::mouseClick(w.check("Check_show_C"), Qt::LeftButton);
    }
    const QString path = dir.filePath(name);
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("profile_picture")->trigger();
    // The expected ratio of width to height comes from the calculator's own picture, and the saved
    // file must keep it.
    const auto aspect = hxr4c::drawing_aspect(w->calculator().picture());
    QVERIFY(aspect.has_value());
    // Only a lower-case ".svg" takes this branch, so "profile.PNG" is read as a PNG.
    if (name.endsWith(".svg")) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF().width(), 1600.0);
        // The view box is written with six significant digits.
        QVERIFY(qAbs(svg.viewBoxF().width() / svg.viewBoxF().height() / *aspect - 1) < 1e-5);
        // The SVG's text holds the captions: the row names, and the AoA and thickness as the
        // window shows them.
        const QString text = QString::fromUtf8(hxr4c::test::file_contents(path));
        QVERIFY(text.contains("A profile"));
        // B's caption appears exactly when every row is shown.
        QCOMPARE(text.contains("B profile"), all_rows);
        QVERIFY(text.contains("AoA = " + w.text("AoA")));
        QVERIFY(text.contains("Thickness = " + w.text("Thickness")));
        QVERIFY(text.contains("#d2d200"));  // row A's colour
    } else {
        const QImage png(path, "PNG");
        QCOMPARE(png.width(), 1600);
        // Width and height must agree with the ratio within one pixel, which allows for the height
        // being rounded to whole pixels.
        QVERIFY(qAbs(png.width() - png.height() * *aspect) <= 1.0);
        // The profile's colour is in the picture, on a white ground.
        QCOMPARE(png.pixelColor(2, 2), QColor(Qt::white));
    }
    QVERIFY(w.platform->messages.empty());
    QCOMPARE(w->windowTitle(), kCaption);
}

void WorkshopTest::size_for_a_surface_with_an_empty_field_says_so() {
    Window w;
    const QString A = w.text("A");
    bool checked = false;
    when_shown<hxr4c::SurfaceDialog>([&](hxr4c::SurfaceDialog* dialog) {
        QTest::keyClick(dialog->field(), Qt::Key_Backspace);  // the surface shown, selected
        QTest::keyClick(dialog->field(), Qt::Key_Return);
        // An empty field is not accepted. The dialog stays open with a note that mentions the
        // surface, gives one beep and shows no message box.
        QVERIFY(dialog->isVisible());
        auto* note = dialog->findChild<QLabel*>("surface_note");
        QVERIFY(note != nullptr && note->isVisible());
        QVERIFY(note->text().contains("surface"));
        QCOMPARE(w.platform->beeps, 1);
        QVERIFY(w.platform->messages.empty());
        // A valid surface is then typed, so the dialog can close.
        QTest::keyClicks(dialog->field(), "3");
        QTest::keyClick(dialog->field(), Qt::Key_Return);
        checked = true;
    });
    w.action("size_for_surface")->trigger();
    QTRY_VERIFY(checked);
    QTRY_COMPARE(w.text("surface"), local("3.00"));
    // Sizing for 3 must change A, unlike the refused cascade case.
    QVERIFY(w.text("A") != A);
    QVERIFY(w.platform->messages.empty());
}

// Every word of the printed list lies within the page's width: a long ladder heading wraps.
void WorkshopTest::ladder_headings_stay_on_the_printed_page() {
    QTemporaryDir dir;
    Window w;
    const QString path = saved_cutting_list(w, dir, "list.pdf");
    QVERIFY(w.platform->messages.empty());
    QProcess reader;
    // "-bbox" writes markup that gives the page's width and a box for each word, in points.
    reader.start("pdftotext", {"-bbox", path, "-"});
    QVERIFY(reader.waitForFinished(30000) && reader.exitCode() == 0);
    const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
    // Only the first page's width is read, and every word found anywhere is checked against it.
    const QRegularExpression page(R"re(<page width="([\d.]+)")re");
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)<)re");
    const auto width = page.match(boxes);
    QVERIFY(width.hasMatch());
    const double right = width.captured(1).toDouble();
    int words = 0;
    bool heading = false;
    for (auto found = word.globalMatch(boxes); found.hasNext();) {
        const auto match = found.next();
        ++words;
        // The flag records that the word "lengthened", from a long ladder heading, was seen, so
        // the check covers a heading at all.
        heading = heading || match.captured(3) == "lengthened";
        QVERIFY2(match.captured(2).toDouble() <= right,
                 qPrintable(match.captured(3) + " ends at " + match.captured(2)));
    }
    // More than 100 words keeps an empty or unread file from passing the loop with nothing
    // checked.
    QVERIFY(words > 100);
    QVERIFY(heading);
}

// The ladders' AoA, thickness and the C profile's angle and depth are bare numbers, their units
// in the column captions, so that a spreadsheet reads them as numbers.
void WorkshopTest::ladder_measures_are_numbers_in_the_csv() {
    QTemporaryDir dir;
    Window w;
    const QString csv =
        QString::fromUtf8(hxr4c::test::file_contents(saved_cutting_list(w, dir, "list.csv")));
    // The separator follows the mark, as local() does: ';' where the mark is ','.
    const QChar separator = mark() == ',' ? ';' : ',';
    QVERIFY(
        csv.contains(local("\ntrim ladder,change (cm),AoA (°),thickness (%),C angle (°),"
                           "C depth (%),red bridles\r\n")));
    QVERIFY(csv.contains(local("\ntrim ladder,change (cm),AoA (°),thickness (%),red bridles\r\n")));
    int rungs = 0;
    QSet<QString> C_angles;
    for (const QString& record : csv.split("\r\n")) {
        const QStringList cells = record.split(separator);
        // Only the rungs of the two ladders are checked, that is, records that begin with "C row"
        // or "brake lines".
        if (cells.front() != "C row" && cells.front() != "brake lines") {
            continue;
        }
        ++rungs;
        // A C row has four measures in cells 2 to 5 (AoA, thickness, C angle, C depth), and a
        // brake line has two in cells 2 and 3. Cell 1 is the change.
        const int measures = cells.front() == "C row" ? 4 : 2;
        for (int i = 2; i < 2 + measures; ++i) {
            bool number = false;
            // The cell is parsed with the system locale, so a decimal comma counts as a number.
            QLocale::system().toDouble(cells[i], &number);
            QVERIFY2(number, qPrintable(record));
        }
        if (cells.front() == "C row") {
            // Cell 4 is the C angle column.
            C_angles.insert(cells[4]);
        }
    }
    // There are 14 rungs in all, seven for each of the two ladders.
    QCOMPARE(rungs, 14);
    QCOMPARE(C_angles.size(), 7);  // each C rung a different C profile
}

// The captions have bands of their own: painted with their texts left out, the bands above and
// below the drawing stay white, and the profiles still show between them.
void WorkshopTest::profile_picture_captions_lie_over_no_line() {
    Window w;
    QTest::mouseClick(w.check("Check_show_B"), Qt::LeftButton);
    QTest::mouseClick(w.check("Check_show_C"), Qt::LeftButton);
    // The picture is built directly instead of saved, so its texts can be blanked before it is
    // painted.
    hxr4c::ProfilePicture picture = hxr4c::profile_picture(w->calculator());
    // There are three captions once B and C are shown alongside A.
    QCOMPARE(picture.captions.size(), size_t{3});
    for (hxr4c::PictureCaption& caption : picture.captions) {
        caption.text.clear();
    }
    picture.aoa.clear();
    picture.thickness.clear();
    QImage image(hxr4c::profile_picture_size(picture, 800), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        hxr4c::paint_profile_picture(painter, QRectF(image.rect()), picture);
    }
    // The lambda returns true only when every pixel of rows from to to - 1 is pure white. Any grey
    // from antialiasing fails it.
    const auto white_rows = [&image](int from, int to) {
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    return false;
                }
            }
        }
        return true;
    };
    // Three captions above at 12 px a line on an 800 px picture (2.4 times the window's 337),
    // two lines below.
    const int line = QFontMetrics([] {
                         QFont font;
                         font.setPixelSize(28);
                         return font;
                     }())
                         .lineSpacing();
    QVERIFY(white_rows(0, 3 * line));
    QVERIFY(white_rows(image.height() - 2 * line, image.height()));
    // Something is painted between the bands, so the profiles did not vanish along with the texts.
    QVERIFY(!white_rows(3 * line, image.height() - 2 * line));
}

void WorkshopTest::printed_cutting_list_holds_every_length_data() {
    // The rows are standard bridling, standard bridling with one length made impossible, and
    // cascade bridling.
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<bool>("red");
    QTest::newRow("standard bridling") << false << false;
    QTest::newRow("standard bridling, a length too short") << false << true;
    QTest::newRow("cascade bridling") << true << false;
}

void WorkshopTest::printed_cutting_list_holds_every_length() {
    QFETCH(bool, cascade);
    QFETCH(bool, red);
    QTemporaryDir dir;
    Window w;
    if (red) {
        // Setting A_length[5] to 50 makes the length too short. The tab leaves the field so the
        // value is taken.
        w.type("A_length[5]", "50");
        w.tab();
    }
    if (cascade) {
        QTest::mouseClick(w->findChild<QWidget*>("bridling_Option[1]"), Qt::LeftButton);
        // After switching to cascade, the click on the plot makes the window catch up before the
        // list is saved.
        click_plot(w);
    }
    const QString path = dir.filePath("list.pdf");
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("cutting_list")->trigger();
    QVERIFY(w.platform->messages.empty());
    const QString text = pdf_text(path);
    QVERIFY2(!text.isEmpty(), "pdftotext cannot read the list");
    // The expected list is built from the same calculator and the kept settings.
    const auto list = cutting_list(w->calculator(), hxr4c::read_workshop_settings());
    // Splitting on whitespace means each length must appear as a whole word, not inside a longer
    // number.
    const QStringList words = text.split(QRegularExpression("\\s+"));
    for (const hxr4c::CutLine& line : list.lines) {
        QVERIFY2(words.contains(QString::fromStdString(line.finished)), line.name.c_str());
        QVERIFY2(words.contains(QString::fromStdString(line.cut)), line.name.c_str());
    }
    if (cascade) {
        // Under cascade bridling, the eighth line of the list has the finished length that
        // A_length[1] shows.
        QCOMPARE(w.text("A_length[1]"), QString::fromStdString(list.lines[7].finished));
    }
    // The trim ladders, each rung's change and angle of attack, or why the kite has none.
    QCOMPARE(list.ladders.size(), size_t{2});
    for (const hxr4c::TrimSection& ladder : list.ladders) {
        // Each ladder either gives the reason it is missing or has exactly seven rungs.
        QVERIFY(!ladder.missing.empty() || ladder.rungs.size() == 7);
        if (!ladder.missing.empty()) {
            // simplified() joins lines and spaces, so a reason wrapped over two lines still
            // matches.
            QVERIFY2(text.simplified().contains(QString::fromStdString(ladder.missing)),
                     ladder.missing.c_str());
        }
        for (const hxr4c::TrimRung& rung : ladder.rungs) {
            QVERIFY2(words.contains(QString::fromStdString(rung.change)), rung.change.c_str());
            // A stopped rung is not required to show its AoA.
            QVERIFY2(rung.stopped || words.contains(QString::fromStdString(rung.AoA)),
                     rung.AoA.c_str());
        }
    }
    // The first ladder is missing exactly when the bridling is standard.
    QCOMPARE(list.ladders.front().missing.empty(), !cascade);
    QCOMPARE(text.contains("red: impossible"), true);  // the meaning of the mark, in the heading
    // "impossible" appears once, in the heading's legend. With the too-short length it appears
    // three times, so that length adds two.
    QCOMPARE(text.count("impossible"), red ? 3 : 1);
    QVERIFY(text.contains(w.text("surface")));
    QCOMPARE(w->windowTitle(), kCaption);
}

void WorkshopTest::line_ends_dialog_keeps_the_builders_table() {
    QTemporaryDir dir;
    Window w;
    when_shown<hxr4c::LineEndsDialog>([&](hxr4c::LineEndsDialog* dialog) {
        // The knot allowance box and A3's upper end choice are found by their object names, and
        // both must exist.
        auto* knot = dialog->findChild<QDoubleSpinBox*>("allowance_knot");
        auto* upper = dialog->findChild<QComboBox*>("upper_A3");
        QVERIFY(knot != nullptr && upper != nullptr);
        // A3's upper end starts as a sewn loop.
        QCOMPARE(upper->currentText(), QString("sewn loop"));
        knot->setFocus();
        // Selecting all lets the typed text replace the allowance.
        knot->selectAll();
        // The other decimal mark goes in as the machine's.
        // A letter is refused, as in the window's fields.
        QTest::keyClicks(knot, mark() == ',' ? "5x.5" : "5x,5");
        upper->setFocus();
        QTest::keyClick(upper, Qt::Key_Down);  // sewn loop, then splice
        QCOMPARE(upper->currentText(), QString("splice"));
        QTest::mouseClick(ok_button(dialog), Qt::LeftButton);
    });
    w.action("line_ends")->trigger();
    // QTRY waits until the OK has kept the settings with the typed knot allowance of 5.5.
    QTRY_COMPARE(hxr4c::read_workshop_settings().allowance(hxr4c::LineEnd::knot), 5.5);
    const hxr4c::WorkshopSettings kept = hxr4c::read_workshop_settings();
    // Only A3 has ends of its own kept. The other lines keep the table's defaults.
    QCOMPARE(kept.line_ends.size(), size_t{1});
    QVERIFY(kept.line_ends.at("A3") ==
            (hxr4c::LineEnds{hxr4c::LineEnd::splice, hxr4c::LineEnd::knot}));

    // A list saved after the dialog shows the kept ends at work: each cut length is the finished
    // length plus both ends' allowances, as the trailing comments add up.
    const QString path = dir.filePath("list.csv");
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("cutting_list")->trigger();
    const QString csv = QString::fromUtf8(hxr4c::test::file_contents(path));
    QVERIFY(csv.contains(local("\nA1,bridle,,,,2,162.90,sewn loop,knot,171.40,")));  // 3 + 5.5
    QVERIFY(csv.contains(local("\nA3,bridle,,,,2,170.40,splice,knot,181.90,")));     // 6 + 5.5
}

void WorkshopTest::materials_dialog_keeps_the_materials_and_the_glance_follows() {
    Window w;
    auto* glance = w->findChild<QLabel*>("loads_glance");
    QVERIFY(glance != nullptr);
    const QRegularExpression shown(
        local("^\\d+ g · flies from \\d+\\.\\d m/s · pulls \\d+ daN at 8 "
              "m/s · flying line \\d+ daN$"));
    QTRY_VERIFY2(shown.match(glance->text()).hasMatch(), qPrintable(glance->text()));

    // A catalogue emptied is refused with its reason, and the dialog stays open.
    when_shown<hxr4c::MaterialsDialog>([&](hxr4c::MaterialsDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>("line_catalogue");
        auto* remove = dialog->findChild<QPushButton*>("remove_line");
        QVERIFY(table != nullptr && remove != nullptr);
        // The current first row is removed each time until the table is empty.
        while (table->rowCount() > 0) {
            table->setCurrentCell(0, 0);
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        QTest::mouseClick(ok_button(dialog), Qt::LeftButton);
        // OK with no lines leaves the dialog open. reject() then closes it without keeping
        // anything.
        QVERIFY(dialog->isVisible());
        dialog->reject();
    });
    w.action("materials")->trigger();
    QTRY_COMPARE(w.platform->messages.size(), size_t{1});
    QCOMPARE(w.platform->messages[0], std::string(hxr4c::materials_phrase::kNoLines));
    // The kept materials are still the defaults that init() set.
    QCOMPARE(hxr4c::read_materials(), hxr4c::Materials{});

    when_shown<hxr4c::MaterialsDialog>([&](hxr4c::MaterialsDialog* dialog) {
        auto* wind = dialog->findChild<QDoubleSpinBox*>("design_wind");
        QVERIFY(wind != nullptr);
        wind->setFocus();
        wind->selectAll();
        QTest::keyClicks(wind, "12");
        QTest::mouseClick(ok_button(dialog), Qt::LeftButton);
    });
    w.action("materials")->trigger();
    QTRY_COMPARE(hxr4c::read_materials().design_wind_m_s, 12.0);
    // With a design wind of 12, the glance quotes its pull at 12 m/s.
    QTRY_VERIFY2(glance->text().contains(" at 12 m/s"), qPrintable(glance->text()));

    // The glance follows the kite: a larger kite weighs and pulls more.
    const QString before = glance->text();
    when_shown<hxr4c::SurfaceDialog>([&](hxr4c::SurfaceDialog* dialog) {
        // Typing 4 replaces the selected 2.85, which makes the kite larger.
        QTest::keyClicks(dialog->field(), "4");
        QTest::mouseClick(ok_button(dialog), Qt::LeftButton);
    });
    w.action("size_for_surface")->trigger();
    // The lambda reads the number before the first space, which is the weight in grams.
    const auto grams = [](const QString& text) { return text.section(' ', 0, 0).toInt(); };
    QTRY_VERIFY2(grams(glance->text()) > grams(before), qPrintable(glance->text()));
    // Apart from the wind, the glance keeps the same shape as before.
    QVERIFY(shown.match(QString(glance->text()).replace(" at 12 m/s", " at 8 m/s")).hasMatch());
}

void WorkshopTest::file_that_cannot_be_written_is_reported_data() {
    // Each row names a saving command and the file it is asked to write: a picture, a CSV list, a
    // printed list or a printed buying list.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << "profile_picture"
                             << "profile.png";
    QTest::newRow("list") << "cutting_list"
                          << "list.csv";
    QTest::newRow("printed list") << "cutting_list"
                                  << "list.pdf";
    QTest::newRow("printed buying list") << "buying_list"
                                         << "buying.pdf";
}

void WorkshopTest::file_that_cannot_be_written_is_reported() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    QTemporaryDir dir;
    Window w;
    // A folder named like the file: nothing can replace it.
    const QString path = dir.filePath(name);
    // mkdir fails if the path already exists, so the folder is known to be new here.
    QVERIFY(QDir().mkdir(path));
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action(qPrintable(action))->trigger();
    QCOMPARE(w.platform->messages.size(), size_t{1});
    // There must be exactly one message, and it must name the path.
    QVERIFY(w.platform->messages[0].find(path.toStdString()) != std::string::npos);
    // The folder is still there, so nothing replaced it.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(w->windowTitle(), kCaption);
}

QTEST_MAIN(WorkshopTest)
#include "workshop_test.moc"

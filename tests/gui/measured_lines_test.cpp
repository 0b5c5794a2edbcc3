// File > Check measured lines… in the real window: a measured length typed into the table, or
// read from a CSV file chosen in the file dialog, flags the lines off by more than the tolerance
// and draws the measured kite beside the design's, while the window's own kite stays as it was
// and no step is added to the undo history.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/commands/workshop_files.h"
#include "gui/main_window/plot_widget.h"
#include "gui/measured_lines/measured_lines_window.h"
#include "platform/render/workshop_store.h"
#include "window_fixture.h"
#include "workshop/cutting_list_csv.h"

using hxr4c::test::Window;

namespace {

// Opens the check through the keyboard as a user would: Alt+F shows the File menu, S in that menu
// picks the entry, and then it waits for the check window to appear and take focus. It returns
// null after any failed wait, so each caller's QVERIFY on the result fails the test instead of
// dereferencing a missing window.
hxr4c::MeasuredLinesWindow* open_check(Window& w) {
    auto* file = w->findChild<QMenu*>("File");
    QTest::keyClick(w.window.get(), Qt::Key_F, Qt::AltModifier);
    // Without this wait the S key could reach a menu that is not shown yet and pick nothing.
    if (!QTest::qWaitFor([&] { return file->isVisible(); })) {
        return nullptr;
    }
    QTest::keyClick(file, Qt::Key_S);
    hxr4c::MeasuredLinesWindow* check = nullptr;
    // The check window is looked up again on every poll because it exists only after the menu
    // entry has run; it must also be visible, not just created.
    const bool shown = QTest::qWaitFor([&] {
        check = w->findChild<hxr4c::MeasuredLinesWindow*>();
        return check != nullptr && check->isVisible();
    });
    // A failed wait returns null here as well, so the caller's QVERIFY stops the test.
    if (!shown) {
        return nullptr;
    }
    // The window beside the calculator takes the keyboard, as a click on it would give it.
    check->activateWindow();
    // Typing into its fields needs it to be the active window; an inactive one would return null.
    return QTest::qWaitForWindowActive(check) ? check : nullptr;
}

// The rows whose difference is shown in red.
QStringList flagged_rows(QTableWidget* table) {
    // Column 3 holds the difference and column 0 the line name, and a row counts as flagged only
    // when its difference is painted plain red. Each row must have an item in column 3.
    QStringList flagged;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 3)->foreground().color() == QColor(Qt::red)) {
            flagged << table->item(row, 0)->text();
        }
    }
    return flagged;
}

QString design_text(Window& w, const char* line) {
    // Builds the cutting list with default workshop settings, the same ones init keeps, and
    // returns the finished length of the named line exactly as the list formats it. It returns an
    // empty string when no line has that name, so later comparisons fail in plain sight.
    for (const auto& cut : cutting_list(w->calculator(), hxr4c::WorkshopSettings{}).lines) {
        if (cut.name == line) {
            return QString::fromStdString(cut.finished);
        }
    }
    return {};
}

QString longer(Window& w, const QString& text, double cm) {
    const auto& kite = w->calculator().kite();
    return QString::fromStdString(kite.format(QString(text).replace(',', '.').toDouble() + cm));
}

}  // namespace

class MeasuredLinesTest : public QObject {
    Q_OBJECT
private slots:
    // The kept line ends go to a test folder, never to the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // init runs before each test function, so kept line ends never carry over from one test to the
    // next.
    void init() { hxr4c::keep_workshop_settings(hxr4c::WorkshopSettings{}); }
    void a_typed_length_flags_its_line_data();
    void a_typed_length_flags_its_line();
    void a_csv_file_fills_the_table();
    void a_csv_file_naming_no_line_is_refused();
    void the_table_follows_a_change_of_mode();
    void the_design_follows_a_new_master_size();
    void tab_walks_the_measured_fields_and_escape_or_close_close();
    void a_measurement_that_stops_the_redraw_says_so();
    void typed_lengths_come_back_when_it_opens_again();
};

void MeasuredLinesTest::a_typed_length_flags_its_line_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("change");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("A3 2 cm long") << "A3" << 2.0 << true;
    QTest::newRow("C5 2 cm short") << "C5" << -2.0 << true;
    QTest::newRow("B2 within the tolerance") << "B2" << 0.5 << false;
    QTest::newRow("handle 2 cm long") << "handle" << 2.0 << true;
}

void MeasuredLinesTest::a_typed_length_flags_its_line() {
    QFETCH(QString, line);
    QFETCH(double, change);
    QFETCH(bool, flagged);
    Window w;
    // A snapshot of the window's kite, compared at the end: the check must not change the design.
    const hxr4c::CalculatorState before = w->calculator().state();
    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    auto* field = check->findChild<QLineEdit*>("measured_" + line);
    QVERIFY(field != nullptr);
    const QString measured = longer(w, design_text(w, qPrintable(line)), change);
    auto* table = check->findChild<QTableWidget*>("lines");
    // The field lives in a table cell, so its row is scrolled into sight before the field takes
    // focus and keys.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == line) {
            table->scrollToItem(table->item(row, 0));
        }
    }
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    // Letters are refused, as in the window; the mark is typed as the other kind, which goes in as
    // the machine's.
    const QChar mark = QChar(w->calculator().kite().mark.symbol());
    // Swaps the kite's mark for the other one. With the letters x and cm refused, the field must
    // still end up holding exactly the measured text.
    const QString other_mark = QString(measured).replace(mark, mark == ',' ? '.' : ',');
    QTest::keyClicks(field, "x" + other_mark + "cm");
    QCOMPARE(field->text(), measured);
    // Leaving the field with Tab commits the length, and that is what re-runs the check and
    // colours the row.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    QCOMPARE(flagged_rows(table), flagged ? QStringList{line} : QStringList{});
    const auto& kite = w->calculator().kite();
    // A plus sign is added only when the change is positive. For a change of 2 the expected text
    // is "+" followed by the kite's formatting of 2.
    const QString difference =
        (change > 0 ? "+" : "") + QString::fromStdString(kite.format(change));
    QVERIFY(check->findChild<QLabel*>("summary")->text().contains(flagged ? "1 line off"
                                                                          : "0 lines off"));
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == line) {
            QCOMPARE(table->item(row, 3)->text(), difference);
        }
    }
    // The window's state is unchanged and no undo step exists.
    QVERIFY(w->calculator().state() == before);
    QVERIFY(!w->calculator().can_undo());
}

void MeasuredLinesTest::a_csv_file_fills_the_table() {
    QTemporaryDir dir;
    Window w;
    const QString A3 = design_text(w, "A3");
    const auto list = cutting_list(w->calculator(), hxr4c::WorkshopSettings{});
    // When the decimal mark is a comma the file uses semicolons, otherwise commas, so a length
    // never splits across two fields.
    const char sep = w->calculator().kite().mark.symbol() == ',' ? ';' : ',';
    QString csv = QString::fromStdString(hxr4c::cutting_list_csv(list));
    // The A3 record up to its finished length, written with semicolons and then given the real
    // separator. Checking that it is present first keeps a replace that matches nothing from
    // passing quietly.
    const QString record = QString("\nA3;bridle;;;;2;").replace(';', QChar(sep));
    QVERIFY(csv.contains(record + A3));
    csv.replace(record + A3, record + longer(w, A3, 2));
    QFile file(dir.filePath("measured.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv.toUtf8());
    file.close();

    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    // The test platform answers the next file dialog with this path instead of showing one.
    w.platform->answer_file_dialogs_with = file.fileName().toStdString();
    QTest::mouseClick(check->findChild<QPushButton*>("read_csv"), Qt::LeftButton);
    QVERIFY(w.platform->messages.empty());
    QCOMPARE(check->findChild<QLineEdit*>("measured_A3")->text(), longer(w, A3, 2));
    QCOMPARE(check->findChild<QLineEdit*>("measured_A1")->text(), design_text(w, "A1"));
    QCOMPARE(flagged_rows(check->findChild<QTableWidget*>("lines")), QStringList{"A3"});
    // A3 is 2 cm longer, so the measured kite's angle differs, while the design angle still
    // matches the window's.
    QVERIFY(check->check().measured.AoA != check->check().design.AoA);
    QCOMPARE(check->check().design.AoA, w->calculator().kite().text(hxr4c::FieldName::AoA));
    QVERIFY(!w->calculator().can_undo());
}

void MeasuredLinesTest::a_csv_file_naming_no_line_is_refused() {
    QTemporaryDir dir;
    Window w;
    const char sep = w->calculator().kite().mark.symbol() == ',' ? ';' : ',';
    QFile file(dir.filePath("measured.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has a header, a valid A3 and an unknown Z4. The one message names Z4, and A3 is
    // left empty: the whole file is refused rather than partly read.
    file.write(QString("line;finished (cm)\nA3;170\nZ4;12\n").replace(';', QChar(sep)).toUtf8());
    file.close();
    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    w.platform->answer_file_dialogs_with = file.fileName().toStdString();
    QTest::mouseClick(check->findChild<QPushButton*>("read_csv"), Qt::LeftButton);
    QCOMPARE(w.platform->messages.size(), size_t{1});
    QVERIFY2(QString::fromStdString(w.platform->messages[0]).contains("line Z4"),
             w.platform->messages[0].c_str());
    QCOMPARE(check->findChild<QLineEdit*>("measured_A3")->text(), QString());
}

void MeasuredLinesTest::the_table_follows_a_change_of_mode() {
    Window w;
    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    auto* table = check->findChild<QTableWidget*>("lines");
    QCOMPARE(table->item(0, 0)->text(), QString("A1"));
    // Cascade bridling chosen in the main window while the check stays open.
    QTest::mouseClick(w->findChild<QWidget*>("bridling_Option[1]"), Qt::LeftButton);
    QTest::mouseClick(w->plot(), Qt::LeftButton);
    // It follows at once, with nothing typed in it.
    QTRY_COMPARE(table->item(0, 0)->text(), QString("A primary 1"));
    QVERIFY(check->findChild<QLineEdit*>("measured_A primary 1") != nullptr);
    // One table row per line of the check, with none left over from the standard mode.
    QCOMPARE(size_t(table->rowCount()), check->check().lines.size());
}

void MeasuredLinesTest::the_design_follows_a_new_master_size() {
    Window w;
    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    auto* field = check->findChild<QLineEdit*>("measured_A3");
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, longer(w, design_text(w, "A3"), 2));
    QTest::keyClick(field, Qt::Key_Tab);
    const QString before = design_text(w, "A3");

    // A changed in the main window while the check stays open.
    QApplication::setActiveWindow(w.window.get());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.window.get()));
    w.type("A", "140");
    w.tab();
    const QString after = design_text(w, "A3");
    QVERIFY(after != before);
    auto* table = check->findChild<QTableWidget*>("lines");
    int row = 0;
    // Assumes A3 is still in the table; the loop has no end test of its own.
    while (table->item(row, 0)->text() != "A3") {
        ++row;
    }
    // Column 1 holds the design length, and it must follow the new master size.
    QTRY_COMPARE(table->item(row, 1)->text(), after);
    // The measurement typed stays, now checked against the new design.
    QCOMPARE(check->findChild<QLineEdit*>("measured_A3")->text(), longer(w, before, 2));
    QCOMPARE(check->check().design.AoA, w->calculator().kite().text(hxr4c::FieldName::AoA));
}

void MeasuredLinesTest::tab_walks_the_measured_fields_and_escape_or_close_close() {
    Window w;
    // QPointer turns null if closing deletes the window, so the checks below accept either
    // deletion or hiding.
    QPointer<hxr4c::MeasuredLinesWindow> check = open_check(w);
    QVERIFY(check != nullptr);
    auto* table = check->findChild<QTableWidget*>("lines");
    auto* first = qobject_cast<QLineEdit*>(table->cellWidget(0, 2));
    first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(first->hasFocus());
    // Tab from the first measured field reaches the fields of rows 1, 2 and 3 in order.
    for (int row = 1; row < 4; ++row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table->cellWidget(row, 2));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(check.isNull() || !check->isVisible());

    QApplication::setActiveWindow(w.window.get());
    check = open_check(w);
    QVERIFY(check != nullptr);
    QTest::mouseClick(check->findChild<QPushButton*>("close"), Qt::LeftButton);
    QTRY_VERIFY(check.isNull() || !check->isVisible());
}

void MeasuredLinesTest::a_measurement_that_stops_the_redraw_says_so() {
    Window w;
    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    auto* field = check->findChild<QLineEdit*>("measured_C1");
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    // A C1 length of just 1 is expected to stop the measured redraw, while the design redraw goes
    // on (checked last).
    QTest::keyClicks(field, "1");
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(check->check().measured.stopped);
    const QString summary = check->findChild<QLabel*>("summary")->text();
    QVERIFY2(summary.contains("Measured: the redraw stopped (" +
                              QString::fromStdString(check->check().measured.stop_reason) + ")"),
             qPrintable(summary));
    // The picture shows no angle the measured kite does not have.
    const std::string& aoa = check->check().measured_picture.aoa;
    // rfind from position 0 is a starts-with test: the angle is reported unknown and no thickness
    // is shown.
    QVERIFY2(aoa.rfind("AoA unknown: ", 0) == 0, aoa.c_str());
    QVERIFY(check->check().measured_picture.thickness.empty());
    QVERIFY(!check->check().design.stopped);
}

void MeasuredLinesTest::typed_lengths_come_back_when_it_opens_again() {
    Window w;
    auto* check = open_check(w);
    QVERIFY(check != nullptr);
    auto* field = check->findChild<QLineEdit*>("measured_B2");
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QString measured = longer(w, design_text(w, "B2"), 3);
    QTest::keyClicks(field, measured);
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::mouseClick(check->findChild<QPushButton*>("close"), Qt::LeftButton);
    // Closing destroys the window, so the reopened one can only show B2 again from what the
    // calculator keeps. It keeps exactly one length, B2's, and adds no undo step.
    QTRY_COMPARE(w->findChild<hxr4c::MeasuredLinesWindow*>(), nullptr);

    QApplication::setActiveWindow(w.window.get());
    check = open_check(w);
    QVERIFY(check != nullptr);
    QCOMPARE(check->findChild<QLineEdit*>("measured_B2")->text(), measured);
    QCOMPARE(flagged_rows(check->findChild<QTableWidget*>("lines")), QStringList{"B2"});
    // Kept with the kite, not as a step of its history.
    QVERIFY(!w->calculator().can_undo());
    QCOMPARE(w->calculator().measured_lengths().size(), size_t{1});
}

QTEST_MAIN(MeasuredLinesTest)
#include "measured_lines_test.moc"

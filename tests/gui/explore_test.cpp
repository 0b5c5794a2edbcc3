// Options > Explore… in the real window: a sweep chosen with the keyboard and the mouse is
// plotted, leaves the window's own kite as it was, and is saved as comma-separated values.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "gui/explore/explore_window.h"
#include "gui/explore/trim_ladder_panel.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

// Triggers the explore action and looks up the ExploreWindow among the main window's children. It
// returns nullptr when no such window exists or when it is not exposed before
// qWaitForWindowExposed times out; every caller checks for that with QVERIFY before using it.
hxr4c::ExploreWindow* open_explore(Window& w) {
    w.action("explore")->trigger();
    auto* explore = w.window->findChild<hxr4c::ExploreWindow*>();
    if (explore != nullptr && !QTest::qWaitForWindowExposed(explore)) {
        return nullptr;
    }
    return explore;
}

// Types a value over the box's whole number, then leaves it.
void enter(QDoubleSpinBox* box, const QString& value) {
    // Focus with the Tab reason and selectAll put the box in the state a Tab into it leaves. The
    // typed keys then replace the old number instead of joining it, and the closing Tab leaves the
    // box as a user would.
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, value);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Returns the first series whose name matches exactly, or nullptr when the chart holds none by
// that name.
QAbstractSeries* series(QChartView* view, const QString& name) {
    for (QAbstractSeries* s : view->chart()->series()) {
        if (s->name() == name) {
            return s;
        }
    }
    return nullptr;
}

// The names looked up in these tests are line or scatter series, both QXYSeries, and the cast
// relies on that.
int points(QAbstractSeries* s) { return static_cast<QXYSeries*>(s)->count(); }

// Every text the chart draws (title, legend, axes' titles and numbers) as it draws it.
QStringList drawn_texts(QChartView* view) {
    // Both QGraphicsTextItem and QGraphicsSimpleTextItem are read, since either kind may carry a
    // text the chart draws. Every other item in the scene is skipped.
    QStringList texts;
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
            texts << text->toPlainText();
        } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            texts << simple->text();
        }
    }
    return texts;
}

}  // namespace

// Each slot builds its own Window and opens its own explore window, so nothing carries from one
// test to the next.
class ExploreTest : public QObject {
    Q_OBJECT
private slots:
    void a_sweep_of_A_is_plotted_and_leaves_the_kite_alone();
    void red_bridles_are_marked();
    void the_table_is_saved_as_csv();
    void one_explore_window_at_a_time();
    void the_inputs_follow_the_kite();
    void a_trim_ladder_labels_each_rung();
    void a_screen_reader_can_run_a_sweep();
    void numbers_take_either_mark_and_the_chart_writes_the_machines();
    void a_letter_or_a_second_mark_is_refused_with_a_beep();
    void inputs_are_named_as_the_window_names_them();
    void a_stopped_redraw_says_which_length_cannot_be_reached();
    void escape_closes_it();
    void keeps_its_size_and_shows_the_whole_ladder();
    void a_change_of_the_kite_marks_the_sweep_as_of_an_earlier_kite();
    void the_legend_and_the_axes_show_whole_words();
};

void ExploreTest::a_sweep_of_A_is_plotted_and_leaves_the_kite_alone() {
    Window w;
    // The whole calculator state is taken before the explore window opens, so it can be compared
    // once the sweep has run.
    const hxr4c::CalculatorState before = w->calculator().state();
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* input = explore->findChild<QComboBox*>("input");
    QCOMPARE(input->currentText(), QString("A"));
    QVERIFY(input->findText("A primary") < 0);  // hidden in standard bridling
    QVERIFY(input->findText("C6") >= 0);
    enter(explore->findChild<QDoubleSpinBox*>("from"), "60");
    enter(explore->findChild<QDoubleSpinBox*>("to"), "300");
    enter(explore->findChild<QDoubleSpinBox*>("step"), "1");
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);

    QVERIFY(explore->table().has_value());
    // 241 is (300 − 60) / 1 + 1: the sweep takes both ends of the range.
    QCOMPARE(explore->table()->steps.size(), size_t{241});
    auto* view = explore->findChild<QChartView*>("chart");
    size_t stopped = 0;
    for (const auto& step : explore->table()->steps) {
        stopped += step.stopped ? 1 : 0;
    }
    // Each step that was not stopped adds one point to the AoA line and one to the thickness line.
    // Each stopped step adds one point to the "redraw stopped" series instead.
    QCOMPARE(points(series(view, "AoA (°)")), static_cast<int>(241 - stopped));
    QCOMPARE(points(series(view, "thickness (%)")), static_cast<int>(241 - stopped));
    QCOMPARE(points(series(view, "redraw stopped")), static_cast<int>(stopped));
    QVERIFY(explore->findChild<QLabel*>("summary")->text().startsWith("241 values"));
    // The state compares equal and Undo stays disabled, so the sweep left neither a change to the
    // kite nor an undo step behind.
    QVERIFY(w->calculator().state() == before);
    QVERIFY(!w.action("undo")->isEnabled());
}

void ExploreTest::red_bridles_are_marked() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* input = explore->findChild<QComboBox*>("input");
    input->setFocus(Qt::TabFocusReason);
    // The keys go to the combo box's keyboard search, which picks the item starting with "B3".
    QTest::keyClicks(input, "B3");
    QCOMPARE(input->currentText(), QString("B3"));
    enter(explore->findChild<QDoubleSpinBox*>("from"), "40");
    enter(explore->findChild<QDoubleSpinBox*>("to"), "300");
    enter(explore->findChild<QDoubleSpinBox*>("step"), "10");
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    int red = 0;
    for (const auto& step : explore->table()->steps) {
        // Only steps that name a red bridle and also have an AoA are counted. The "a bridle red"
        // series must hold exactly that many points.
        red += step.red.empty() || !step.aoa_degrees ? 0 : 1;
    }
    QVERIFY(red > 0);
    QCOMPARE(points(series(explore->findChild<QChartView*>("chart"), "a bridle red")), red);
}

void ExploreTest::the_table_is_saved_as_csv() {
    Window w;
    QTemporaryDir dir;
    const QString path = dir.filePath("sweep.csv");
    // The platform answers the save dialog with this path, so the export runs without a real
    // dialog.
    w.platform->answer_file_dialogs_with = path.toStdString();
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* save = explore->findChild<QPushButton*>("export_csv");
    // Export stays disabled until a sweep has made a table; here the sweep runs over the window's
    // default range.
    QVERIFY(!save->isEnabled());
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    // The file must equal sweep_csv of the shown table byte for byte, and no message must have
    // been raised.
    QCOMPARE(hxr4c::test::file_contents(path),
             QByteArray::fromStdString(hxr4c::sweep_csv(*explore->table())));
    QVERIFY(w.platform->messages.empty());
}

void ExploreTest::one_explore_window_at_a_time() {
    Window w;
    QVERIFY(open_explore(w) != nullptr);
    // A second trigger still yields a window, and the main window holds only one ExploreWindow
    // child.
    QVERIFY(open_explore(w) != nullptr);
    QCOMPARE(w.window->findChildren<hxr4c::ExploreWindow*>().size(), 1);
}

void ExploreTest::the_inputs_follow_the_kite() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* input = explore->findChild<QComboBox*>("input");
    QVERIFY(input->findText("A primary") < 0);
    // The main window is made active so the click reaches the bridling option. The explore window
    // is made active again afterwards, as a user switching back would.
    QApplication::setActiveWindow(w.window.get());
    QTest::mouseClick(w.window->findChild<QAbstractButton*>("bridling_Option[1]"), Qt::LeftButton);
    QApplication::setActiveWindow(explore);
    // QTRY_VERIFY polls, because the explore window's list of inputs may follow the kite only
    // after events are processed. In cascade bridling "A primary" is offered and "A" is gone.
    QTRY_VERIFY(input->findText("A primary") >= 0);
    QCOMPARE(input->findText("A"), -1);  // disabled in cascade bridling
}

void ExploreTest::a_trim_ladder_labels_each_rung() {
    Window w;
    QTemporaryDir dir;
    const QString path = dir.filePath("ladder.csv");
    w.platform->answer_file_dialogs_with = path.toStdString();
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* lines = explore->findChild<QComboBox*>("trim_lines");
    lines->setFocus(Qt::TabFocusReason);
    // Down in the focused combo box moves to its next item, which must be "brake lines".
    QTest::keyClick(lines, Qt::Key_Down);
    QCOMPARE(lines->currentText(), QString("brake lines"));
    QTest::mouseClick(explore->findChild<QPushButton*>("ladder"), Qt::LeftButton);

    auto* rungs = explore->findChild<QTableWidget*>("rungs");
    // Seven rungs. Row 3, the middle one, shows the kite's own AoA text; the first rung's offset
    // is the kite's format of −1.5, and the last one's text carries a plus sign.
    QCOMPARE(rungs->rowCount(), 7);
    // The middle rung is the kite as it is.
    QCOMPARE(rungs->item(3, 1)->text(),
             w->calculator().kite().form.field({hxr4c::FieldName::AoA}).text.c_str());
    QCOMPARE(rungs->item(0, 0)->text(),
             QString::fromStdString(w->calculator().kite().format(-1.5)));
    QVERIFY(rungs->item(6, 0)->text().startsWith("+"));

    QTest::mouseClick(explore->findChild<QPushButton*>("export_ladder"), Qt::LeftButton);
    const auto* panel = explore->findChild<hxr4c::TrimLadderPanel*>();
    // The ladder is exported with the same sweep_csv as a sweep, so the panel's ladder has the
    // sweep's table type.
    QCOMPARE(hxr4c::test::file_contents(path),
             QByteArray::fromStdString(hxr4c::sweep_csv(*panel->ladder())));
}

void ExploreTest::a_screen_reader_can_run_a_sweep() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(explore->findChild<QPushButton*>("sweep"));
    QVERIFY(face != nullptr && face->actionInterface() != nullptr);
    QCOMPARE(face->text(QAccessible::Name), QString("Sweep"));
    // The press goes through the accessible action interface, not a mouse event, as a screen
    // reader would send it.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A press through the accessible interface is an animated click: it lands a moment later.
    QTRY_VERIFY(explore->table().has_value());
    QVERIFY(!explore->table()->steps.empty());
}

// A builder types the decimal mark the keyboard has: "." and "," both go in as the machine's, and
// the chart's axes write their numbers with it.
void ExploreTest::numbers_take_either_mark_and_the_chart_writes_the_machines() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    const QChar mark = QLocale::system().decimalPoint().front();
    auto* from = explore->findChild<QDoubleSpinBox*>("from");
    auto* step = explore->findChild<QDoubleSpinBox*>("step");
    // Both marks are typed in turn. Either way the box's value is 120.25, and its cleanText writes
    // the machine's mark.
    for (const QString other : {".", ","}) {
        enter(from, "120" + other + "25");
        QCOMPARE(from->value(), 120.25);
        QCOMPARE(from->cleanText(), QString("120") + mark + "25");
    }
    enter(explore->findChild<QDoubleSpinBox*>("to"), "160");
    // The step is typed with the mark that is not the machine's: "2.5" on a comma machine and
    // "2,5" on a point one.
    enter(step, mark == ',' ? "2.5" : "2,5");
    QCOMPARE(step->value(), 2.5);
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    QVERIFY(explore->table().has_value());
    const QChart* chart = explore->findChild<QChartView*>("chart")->chart();
    // The chart localizes its numbers, and its locale's decimal point is the machine's mark, so
    // 2.5 is written with that mark.
    QVERIFY(chart->localizeNumbers());
    QCOMPARE(chart->locale().decimalPoint(), QString(mark));
    QCOMPARE(chart->locale().toString(2.5, 'f', 1), QString("2") + mark + "5");
}

// The window's key filter: letters and a second decimal mark of either kind are refused with a
// beep, in the sweep's fields and the trim ladder's alike.
void ExploreTest::a_letter_or_a_second_mark_is_refused_with_a_beep() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    // The count is taken per box, so the second box's two beeps are checked apart from the first
    // box's.
    for (const char* name : {"from", "knot_step"}) {
        auto* box = explore->findChild<QDoubleSpinBox*>(name);
        const int beeps = w.platform->beeps;
        // In "1x2.5,7" the x and the comma after the point are refused, leaving "12.57". That is
        // two refused keys and two beeps.
        enter(box, "1x2.5,7");
        QCOMPARE(box->value(), 12.57);
        QCOMPARE(w.platform->beeps, beeps + 2);
    }
}

// The list of inputs uses the window's captions; the sweep still takes the field's name, and a
// chart of one input is cleared when another is chosen.
void ExploreTest::inputs_are_named_as_the_window_names_them() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* input = explore->findChild<QComboBox*>("input");
    QVERIFY(input->findText("B-B spacing") >= 0);
    QVERIFY(input->findText("C-C spacing") >= 0);
    QCOMPARE(input->findText("B_B"), -1);
    input->setFocus(Qt::TabFocusReason);
    // The keyboard search on "B-B" picks the caption "B-B spacing", yet the table records the
    // field's own name "B_B".
    QTest::keyClicks(input, "B-B");
    QCOMPARE(input->currentText(), QString("B-B spacing"));
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    QVERIFY(explore->table().has_value());
    QCOMPARE(explore->table()->input, std::string("B_B"));
    QVERIFY(points(series(explore->findChild<QChartView*>("chart"), "AoA (°)")) > 0);
    QCOMPARE(explore->findChild<QChartView*>("chart")->chart()->title(),
             QString("AoA and thickness against B-B spacing"));

    // Home selects the first input, "A". A change of input clears the table and the summary,
    // disables export, empties the chart and brings back its opening title, all without an undo
    // step.
    QTest::keyClick(input, Qt::Key_Home);
    QCOMPARE(input->currentText(), QString("A"));
    QVERIFY(!explore->table().has_value());
    QVERIFY(explore->findChild<QLabel*>("summary")->text().isEmpty());
    QVERIFY(!explore->findChild<QPushButton*>("export_csv")->isEnabled());
    QChartView* view = explore->findChild<QChartView*>("chart");
    QCOMPARE(points(series(view, "AoA (°)")), 0);
    QCOMPARE(view->chart()->title(), QString("Choose an input and a range, then Sweep"));
    QVERIFY(!w.action("undo")->isEnabled());
}

void ExploreTest::a_stopped_redraw_says_which_length_cannot_be_reached() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    auto* input = explore->findChild<QComboBox*>("input");
    // C1 swept from 1 to 3 in steps of 1 has a first step whose redraw stopped. The summary must
    // quote that step's stop reason and say "cannot".
    input->setCurrentIndex(input->findText("C1"));
    enter(explore->findChild<QDoubleSpinBox*>("from"), "1");
    enter(explore->findChild<QDoubleSpinBox*>("to"), "3");
    enter(explore->findChild<QDoubleSpinBox*>("step"), "1");
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    QVERIFY(explore->table().has_value());
    const hxr4c::SweepStep& first = explore->table()->steps.front();
    QVERIFY(first.stopped);
    QVERIFY(!first.stop_reason.empty());
    const QString summary = explore->findChild<QLabel*>("summary")->text();
    QVERIFY2(summary.contains(QString::fromStdString(first.stop_reason)), qPrintable(summary));
    QVERIFY2(summary.contains("cannot"), qPrintable(summary));
}

void ExploreTest::escape_closes_it() {
    Window w;
    // QPointer becomes null if Escape deletes the window, so the check accepts either a deleted or
    // a hidden window.
    QPointer<hxr4c::ExploreWindow> explore = open_explore(w);
    QVERIFY(explore != nullptr);
    QTest::keyClick(explore->findChild<QComboBox*>("input"), Qt::Key_Escape);
    QTRY_VERIFY(explore.isNull() || !explore->isVisible());
}

void ExploreTest::keeps_its_size_and_shows_the_whole_ladder() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    const QSize size = explore->size();
    // A sweep whose summary names a stopped redraw, the longest text the window shows.
    auto* input = explore->findChild<QComboBox*>("input");
    // C1 from 1 to 200 gives a summary naming a stopped redraw, the longest text the window shows.
    // The step is left as the window set it.
    input->setCurrentIndex(input->findText("C1"));
    enter(explore->findChild<QDoubleSpinBox*>("from"), "1");
    enter(explore->findChild<QDoubleSpinBox*>("to"), "200");
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    // processEvents lets layouts settle before the size is compared, after the sweep and again
    // after the ladder.
    QCoreApplication::processEvents();
    QCOMPARE(explore->size(), size);
    QTest::mouseClick(explore->findChild<QPushButton*>("ladder"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(explore->size(), size);
    auto* rungs = explore->findChild<QTableWidget*>("rungs");
    QCOMPARE(rungs->rowCount(), 7);
    // A scroll bar maximum of 0 means all seven rungs fit without scrolling.
    QCOMPARE(rungs->verticalScrollBar()->maximum(), 0);
    QCOMPARE(rungs->columnCount(), 6);  // the C ladder shows row C's angle and depth too
}

// A change of the kite in the main window after a sweep: the notice over the chart, the chart's
// title, the summary and the CSV's dialog all say the results are of an earlier kite, until the
// sweep runs again or Undo brings the swept kite back.
void ExploreTest::a_change_of_the_kite_marks_the_sweep_as_of_an_earlier_kite() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    enter(explore->findChild<QDoubleSpinBox*>("from"), "100");
    enter(explore->findChild<QDoubleSpinBox*>("to"), "160");
    enter(explore->findChild<QDoubleSpinBox*>("step"), "10");
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    auto* notice = explore->findChild<QWidget*>("stale_notice");
    auto* summary = explore->findChild<QLabel*>("summary");
    auto* chart = explore->findChild<QChartView*>("chart");
    // A sweep counts as marked only when all four signs agree: the stale flag, the visible notice,
    // the summary's prefix and the chart title's suffix.
    const auto marked = [&] {
        return explore->stale() && notice->isVisible() &&
               summary->text().startsWith("Of an earlier kite: ") &&
               chart->chart()->title().endsWith(", of an earlier kite");
    };
    const auto unmarked = [&] {
        return !explore->stale() && !notice->isVisible() &&
               summary->text().startsWith("7 values") &&
               chart->chart()->title() == "AoA and thickness against A";
    };
    QVERIFY(unmarked());
    // A repaint's redraw changes nothing of the kite.
    w->repaint();
    QVERIFY(unmarked());

    QApplication::setActiveWindow(w.window.get());
    // The kite is changed in the main window, which must be active for the typed keys and the Tab
    // to reach it.
    w.type("B_length[1]", "99");
    w.tab();
    QVERIFY(marked());
    QApplication::setActiveWindow(explore);
    QString title;
    // The handler takes the export dialog's title and rejects the dialog, so nothing is written.
    hxr4c::test::when_shown<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    QTest::mouseClick(explore->findChild<QPushButton*>("export_csv"), Qt::LeftButton);
    QVERIFY2(title.endsWith("A, of an earlier kite"), qPrintable(title));

    // Undo brings back the kite the sweep was run on, which clears the mark; Redo sets it again.
    w.action("undo")->trigger();
    QVERIFY(unmarked());
    w.action("redo")->trigger();
    QVERIFY(marked());
    // A copy is taken because sweeping again replaces the table, and the reference taken after it
    // points into the new table.
    const std::vector<hxr4c::SweepStep> earlier = explore->table()->steps;
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep_again"), Qt::LeftButton);
    QVERIFY(unmarked());
    // The new sweep is of the kite with its new B2.
    const std::vector<hxr4c::SweepStep>& now = explore->table()->steps;
    QCOMPARE(now.size(), earlier.size());
    bool changed = false;
    for (size_t i = 0; i < now.size(); ++i) {
        // Any difference in AoA, red bridles or stopped state at any step shows that the new sweep
        // used the changed B2.
        changed = changed || now[i].aoa_degrees != earlier[i].aoa_degrees ||
                  now[i].red != earlier[i].red || now[i].stopped != earlier[i].stopped;
    }
    QVERIFY(changed);
}

// Nothing the chart writes is cut short, at the window's own size and at its least.
void ExploreTest::the_legend_and_the_axes_show_whole_words() {
    Window w;
    auto* explore = open_explore(w);
    QVERIFY(explore != nullptr);
    QTest::mouseClick(explore->findChild<QPushButton*>("sweep"), Qt::LeftButton);
    auto* view = explore->findChild<QChartView*>("chart");
    // The window is checked at its current size and at its minimum size hint.
    for (const QSize size : {explore->size(), explore->minimumSizeHint()}) {
        explore->resize(size);
        // QTRY_COMPARE waits for the resize to apply. expandedTo allows for a hint below the
        // window's minimum size, to which the window is held.
        QTRY_COMPARE(explore->size(), size.expandedTo(explore->minimumSize()));
        QCoreApplication::processEvents();
        // The legend under the chart, each name with the room its words take.
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            const auto* name = explore->findChild<QLabel*>(QStringLiteral("legend_%1").arg(i));
            QVERIFY(name != nullptr && name->isVisible());
            // Each of the four legend labels must be visible and at least as wide as its text's
            // advance in its own font. QVERIFY2 names the label that fails.
            QVERIFY2(name->width() >= name->fontMetrics().horizontalAdvance(name->text()),
                     qPrintable(name->text()));
            names << name->text();
        }
        QCOMPARE(names,
                 QStringList({"AoA (°)", "thickness (%)", "a bridle red", "redraw stopped"}));
        // The axes' titles and numbers as the chart draws them.
        const QStringList texts = drawn_texts(view);
        QVERIFY2(texts.contains("thickness (%)"), qPrintable(texts.join(" | ")));
        for (const QString& text : texts) {
            // A text holding the ellipsis character or three dots has been cut short. The texts
            // are joined in the message above so a failure shows all of them.
            QVERIFY2(!text.contains(QChar(0x2026)) && !text.contains("..."), qPrintable(text));
        }
    }
}

// QTEST_MAIN builds the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ExploreTest)
#include "explore_test.moc"

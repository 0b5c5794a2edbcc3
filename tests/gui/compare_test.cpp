// File > Compare with… in the real window: a dimension file chosen in the dialog is compared with
// the kite, the table follows the kite as A is typed, Swap turns the comparison round, and Open the
// other kite takes the file's kite over as one step Undo takes back. The CSV saved holds what the
// window shows.

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "gui/compare/compare_window.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

hxr4c::CompareWindow* open_compare(Window& w) {
    QApplication::setActiveWindow(w.window.get());
    auto* file = w->findChild<QMenu*>("File");
    QTest::keyClick(w.window.get(), Qt::Key_F, Qt::AltModifier);
    if (!QTest::qWaitFor([&] { return file->isVisible(); })) {
        return nullptr;
    }
    QTest::keyClick(file, Qt::Key_W);
    hxr4c::CompareWindow* compare = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        compare = w->findChild<hxr4c::CompareWindow*>();
        return compare != nullptr && compare->isVisible();
    });
    return shown ? compare : nullptr;
}

// The kite with A = 150 exported to `path`, then undone: the window shows the start-up kite.
void export_larger_kite(Window& w, const QString& path) {
    w.type("A", "150");
    w.tab();
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("export")->trigger();
    w.action("undo")->trigger();
}

void click(hxr4c::CompareWindow* compare, const char* button) {
    QTest::mouseClick(compare->findChild<QPushButton*>(button), Qt::LeftButton);
}

// The table's row of `name` as its five cells; empty when the table does not show it.
QStringList row_of(hxr4c::CompareWindow* compare, const QString& name) {
    auto* table = compare->findChild<QTableWidget*>("differences");
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == name) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                cells << table->item(row, column)->text();
            }
            return cells;
        }
    }
    return {};
}

int shown_rows(hxr4c::CompareWindow* compare) {
    return compare->findChild<QTableWidget*>("differences")->rowCount();
}

}  // namespace

class CompareTest : public QObject {
    Q_OBJECT
private slots:
    void a_file_is_compared_and_the_table_follows_a_change_of_A();
    void swap_turns_the_comparison_round();
    void open_the_other_kite_is_one_step_undo_takes_back();
    void it_starts_with_the_kite_before_my_changes();
};

void CompareTest::a_file_is_compared_and_the_table_follows_a_change_of_A() {
    Window w;
    QTemporaryDir dir;
    const QString path = dir.filePath("larger.HXR4C.txt");
    export_larger_kite(w, path);
    const hxr4c::CalculatorState before = w->calculator().state();
    auto* compare = open_compare(w);
    QVERIFY(compare != nullptr);
    click(compare, "other_file");
    QCOMPARE(row_of(compare, "A"), (QStringList{"A", "138.00", "150.00", "+12.00", "+8.70%"}));
    QCOMPARE(compare->findChild<QTableWidget*>("differences")->item(0, 0)->text(), "A");
    auto* lines = compare->findChild<QListWidget*>("lines");
    QVERIFY(lines->count() > 20);
    QVERIFY(lines->item(0)->text().endsWith(" cm, re-tie"));
    QVERIFY(compare->findChild<QLabel*>("other_kite")->text().contains("kite.HXR4C.txt"));
    QVERIFY(w->calculator().state() == before);
    QVERIFY(w.platform->messages.empty());

    // The CSV holds the comparison shown.
    const QString csv = dir.filePath("comparison.csv");
    w.platform->answer_file_dialogs_with = csv.toStdString();
    click(compare, "export_csv");
    QCOMPARE(hxr4c::test::file_contents(csv),
             QByteArray::fromStdString(hxr4c::comparison_csv(compare->comparison())));

    // Typed in the main window, A = 150 is the file's kite: nothing differs any more.
    QApplication::setActiveWindow(w.window.get());
    w.type("A", "150");
    w.tab();
    QCOMPARE(shown_rows(compare), 0);
    QCOMPARE(lines->count(), 1);
    QCOMPARE(lines->item(0)->text(), "No line to change.");
    // Every row, the same ones too, once the filter is off.
    compare->findChild<QCheckBox*>("only_differences")->click();
    QVERIFY(shown_rows(compare) > 40);
    QCOMPARE(row_of(compare, "A"), (QStringList{"A", "150.00", "150.00", "0.00", "0.00%"}));
}

void CompareTest::swap_turns_the_comparison_round() {
    Window w;
    QTemporaryDir dir;
    export_larger_kite(w, dir.filePath("larger.HXR4C.txt"));
    auto* compare = open_compare(w);
    QVERIFY(compare != nullptr);
    click(compare, "other_file");
    auto* table = compare->findChild<QTableWidget*>("differences");
    QCOMPARE(table->horizontalHeaderItem(1)->text(), "this kite");
    click(compare, "swap");
    QCOMPARE(table->horizontalHeaderItem(1)->text(), "kite.HXR4C.txt");
    QCOMPARE(table->horizontalHeaderItem(2)->text(), "this kite");
    QCOMPARE(row_of(compare, "A"), (QStringList{"A", "150.00", "138.00", "-12.00", "-8.00%"}));
    QVERIFY(compare->findChild<QListWidget*>("lines")->item(0)->text().contains(": -"));
    click(compare, "swap");
    QCOMPARE(row_of(compare, "A").at(1), "138.00");
}

void CompareTest::open_the_other_kite_is_one_step_undo_takes_back() {
    Window w;
    QTemporaryDir dir;
    export_larger_kite(w, dir.filePath("larger.HXR4C.txt"));
    auto* compare = open_compare(w);
    QVERIFY(compare != nullptr);
    click(compare, "other_file");
    click(compare, "open_other");
    QCOMPARE(w.field("A")->text(), "150.00");
    QCOMPARE(shown_rows(compare), 0);
    QVERIFY(w.differences_from_form().isEmpty());

    QApplication::setActiveWindow(w.window.get());
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.field("A")->text(), "138.00");
    QCOMPARE(row_of(compare, "A").at(2), "150.00");
    QTest::keyClick(w.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.field("A")->text(), "150.00");
}

void CompareTest::it_starts_with_the_kite_before_my_changes() {
    Window w;
    w.choose_counts("8", "6");
    auto* compare = open_compare(w);
    QVERIFY(compare != nullptr);
    QCOMPARE(row_of(compare, "C bridles"), (QStringList{"C bridles", "8", "6", "-2", ""}));
    QCOMPARE(row_of(compare, "C7"), (QStringList{"C7", row_of(compare, "C7").at(1), "", "", ""}));
    const auto* lines = compare->findChild<QListWidget*>("lines");
    QVERIFY(!lines->findItems("C8: missing, take it off", Qt::MatchExactly).isEmpty());
}

QTEST_MAIN(CompareTest)
#include "compare_test.moc"

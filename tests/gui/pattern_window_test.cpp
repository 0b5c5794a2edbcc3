// File > Canopy pattern… in the real window: the preview opens from the menu's mnemonic with the
// kite's pieces, the paper chosen changes the pages shown over them, Save writes the format the
// name asks for, and the allowances typed in Options > Line ends reach the pattern.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "gui/dialogs/line_ends_dialog.h"
#include "gui/pattern/pattern_view.h"
#include "gui/pattern/pattern_window.h"
#include "pattern/pattern_drawing.h"
#include "platform/render/workshop_store.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

hxr4c::PatternWindow* open_pattern(Window& w) {
    auto* file = w->findChild<QMenu*>("File");
    QTest::keyClick(w.window.get(), Qt::Key_F, Qt::AltModifier);
    if (!QTest::qWaitFor([&] { return file->isVisible(); })) {
        return nullptr;
    }
    QTest::keyClick(file, Qt::Key_T);
    hxr4c::PatternWindow* pattern = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        pattern = w->findChild<hxr4c::PatternWindow*>();
        return pattern != nullptr && pattern->isVisible();
    });
    if (!shown) {
        return nullptr;
    }
    // The File menu gone first: as it closes, it gives the main window back the activation.
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) {
        return nullptr;
    }
    // What a window manager does for a window that opens.
    QApplication::setActiveWindow(pattern);
    pattern->activateWindow();
    const bool active = QTest::qWaitForWindowActive(pattern) && QTest::qWaitFor([pattern] {
                            return QApplication::activeWindow() == pattern;
                        });
    return active ? pattern : nullptr;
}

QString status(hxr4c::PatternWindow* pattern) {
    return pattern->findChild<QLabel*>("pattern_status")->text();
}

// A turn of the mouse wheel by `notches` (up zooms in) with the pointer at `at`.
void turn_wheel(QWidget* view, QPointF at, int notches, Qt::KeyboardModifiers keys = {}) {
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

// A point of the layout away from the middle of the widget, where the keys zoom about.
hxr4c::Point2 off_the_middle(const hxr4c::Pattern& pattern) {
    return {pattern.width_mm / 3, pattern.height_mm / 3};
}

bool near(QPointF a, QPointF b) { return (a - b).manhattanLength() < 1.5; }

}  // namespace

class PatternWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The kept allowances go to a test folder, never to the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { hxr4c::keep_workshop_settings(hxr4c::WorkshopSettings{}); }

    void opens_with_the_kites_pieces_and_pages() {
        Window w;
        hxr4c::PatternWindow* pattern = open_pattern(w);
        QVERIFY(pattern != nullptr);
        QVERIFY(pattern->pattern().has_value());
        QCOMPARE(pattern->pattern()->pieces.size(), size_t{2});
        // The C locale measures in metres: A4 pages.
        QCOMPARE(pattern->paper(), hxr4c::Paper::A4);
        QVERIFY(status(pattern).contains("pages to print at 100 %"));
        auto* paper = pattern->findChild<QComboBox*>("paper");
        paper->setFocus();
        QTest::keyClick(paper, Qt::Key_End);
        QCOMPARE(pattern->paper(), hxr4c::Paper::sheet);
        QVERIFY(status(pattern).startsWith("One sheet of "));
    }

    // Escape closes the preview, as it closes the other windows.
    void escape_closes_it() {
        Window w;
        w.action("canopy_pattern")->trigger();
        auto* pattern = w->findChild<hxr4c::PatternWindow*>();
        QVERIFY(pattern != nullptr);
        // What a window manager does for a window that opens.
        QApplication::setActiveWindow(pattern);
        QVERIFY(QTest::qWaitForWindowActive(pattern));
        QTest::keyClick(pattern->findChild<QComboBox*>("paper"), Qt::Key_Escape);
        QTRY_VERIFY(!pattern->isVisible());
    }

    // The preview follows the kite as Save writes it: a larger kite, a kite without a pattern
    // (cascade bridling with the C bridles squeezed ahead of the wing tip) and back.
    void follows_the_kite() {
        Window w;
        w.action("canopy_pattern")->trigger();
        auto* pattern = w->findChild<hxr4c::PatternWindow*>();
        QVERIFY(pattern != nullptr && pattern->pattern().has_value());
        const double width = pattern->pattern()->width_mm;
        w.type("A", "200");
        w.tab();
        QVERIFY(pattern->pattern().has_value());
        QVERIFY(pattern->pattern()->width_mm > width);

        QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
        w.type("C_C", "1");
        w.tab();
        QVERIFY(!pattern->pattern().has_value());
        QVERIFY2(status(pattern).startsWith("The canopy pattern could not be made for this kite: "),
                 qPrintable(status(pattern)));
        QVERIFY(!pattern->findChild<QPushButton*>("save_pattern")->isEnabled());

        w.type("C_C", "27");
        w.tab();
        QVERIFY(pattern->pattern().has_value());
        QVERIFY(pattern->findChild<QPushButton*>("save_pattern")->isEnabled());
        QVERIFY(status(pattern).contains("pages to print at 100 %"));
    }

    // OK of Options > Bridles redraws, so the open preview takes the new counts' tabs with the
    // brake marks their ticked boxes give, never the last redraw's rows.
    void takes_the_counts_of_the_bridles_dialog() {
        Window w;
        hxr4c::PatternWindow* pattern = open_pattern(w);
        QVERIFY(pattern != nullptr);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.choose_counts("8", "5");
        QVERIFY(w.check("Check_brake_C[6]")->isChecked());
        QVERIFY(w.check("Check_brake_C[7]")->isChecked());
        QVERIFY(pattern->pattern().has_value());
        QStringList tabs;
        for (const hxr4c::TabMark& tab : pattern->pattern()->pieces.back().tabs) {
            tabs << QString::fromStdString(hxr4c::tab_text(tab));
        }
        QCOMPARE(tabs, QStringList({"B1", "B2", "B3", "B4", "B5", "C1", "C2", "C3", "C4",
                                    "C5 brake", "C6 brake", "C7 brake", "C8 brake"}));
    }

    void save_writes_the_format_the_name_asks_for_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("DXF") << "pattern.dxf" << QByteArray("999\ndxflib");
        QTest::newRow("SVG") << "pattern.svg" << QByteArray("<?xml");
        QTest::newRow("PDF") << "pattern.pdf" << QByteArray("%PDF-");
    }

    void save_writes_the_format_the_name_asks_for() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        Window w;
        hxr4c::PatternWindow* pattern = open_pattern(w);
        QVERIFY(pattern != nullptr);
        const QString path = dir.filePath(name);
        w.platform->answer_file_dialogs_with = path.toStdString();
        QTest::mouseClick(pattern->findChild<QPushButton*>("save_pattern"), Qt::LeftButton);
        QVERIFY(hxr4c::test::file_contents(path).startsWith(start));
        QVERIFY(status(pattern).contains(path));
        QVERIFY(w.platform->messages.empty());
    }

    // The wheel zooms about the pointer, with Ctrl too; Ctrl++ and Ctrl+− about the middle; a drag
    // moves the drawing with the mouse; Ctrl+0 shows the whole layout again.
    void the_preview_zooms_and_pans() {
        Window w;
        hxr4c::PatternWindow* pattern = open_pattern(w);
        QVERIFY(pattern != nullptr);
        auto* view = pattern->findChild<hxr4c::PatternView*>("pattern_view");
        QVERIFY(view != nullptr);
        const double fit = view->pixels_per_mm();
        QVERIFY(fit > 0);
        const hxr4c::Point2 held = off_the_middle(*pattern->pattern());
        const QPointF pointer = view->widget_point(held);

        turn_wheel(view, pointer, 2);
        QCOMPARE(view->zoom(), 1.25 * 1.25);
        QVERIFY(near(view->widget_point(held), pointer));
        turn_wheel(view, pointer, 1, Qt::ControlModifier);
        QCOMPARE(view->zoom(), 1.25 * 1.25 * 1.25);
        QVERIFY(near(view->widget_point(held), pointer));
        // Never smaller than the whole layout.
        turn_wheel(view, pointer, -10);
        QCOMPARE(view->zoom(), 1.0);
        QCOMPARE(view->pixels_per_mm(), fit);

        const auto keys = [&](Qt::Key key) {
            QTest::keyClick(pattern->findChild<QComboBox*>("paper"), key, Qt::ControlModifier);
        };
        keys(Qt::Key_Plus);
        keys(Qt::Key_Plus);
        QCOMPARE(view->zoom(), 1.25 * 1.25);
        keys(Qt::Key_Minus);
        QCOMPARE(view->zoom(), 1.25);
        keys(Qt::Key_Plus);

        const QPointF before = view->widget_point(held);
        const QPoint from = view->rect().center();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, from + QPoint(-30, 20));
        QTest::mouseMove(view, from + QPoint(-60, 40));
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(-60, 40));
        QVERIFY(near(view->widget_point(held), before + QPointF(-60, 40)));

        keys(Qt::Key_0);
        QCOMPARE(view->zoom(), 1.0);
        QVERIFY(near(view->widget_point(held), pointer));
        // The buttons do what the keys do.
        QTest::mouseClick(pattern->findChild<QToolButton*>("zoom_in_button"), Qt::LeftButton);
        QCOMPARE(view->zoom(), 1.25);
    }

    // Saving through the file dialog leaves the pattern window in front, not the main window.
    void saving_keeps_the_pattern_in_front() {
        QTemporaryDir dir;
        Window w;
        hxr4c::PatternWindow* pattern = open_pattern(w);
        QVERIFY(pattern != nullptr);
        const QString path = dir.filePath("pattern.svg");
        QWidget* over = nullptr;
        hxr4c::test::when_shown<QFileDialog>([&](QFileDialog* dialog) {
            over = dialog->parentWidget();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(pattern->findChild<QPushButton*>("save_pattern"), Qt::LeftButton);
        QVERIFY(QFile::exists(path));
        QCOMPARE(over, pattern);
        QTRY_COMPARE(QApplication::activeWindow(), pattern);
    }

    void allowances_typed_in_line_ends_reach_the_pattern() {
        Window w;
        hxr4c::test::when_shown<hxr4c::LineEndsDialog>([](hxr4c::LineEndsDialog* dialog) {
            auto* seam = dialog->findChild<QDoubleSpinBox*>("seam_allowance");
            QVERIFY(seam != nullptr);
            QCOMPARE(seam->value(), 10.0);
            seam->setFocus();
            seam->selectAll();
            QTest::keyClicks(seam, "12");
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        w.action("line_ends")->trigger();
        QTRY_COMPARE(hxr4c::read_workshop_settings().canopy.seam_mm, 12.0);
        w.action("canopy_pattern")->trigger();
        hxr4c::PatternWindow* pattern = nullptr;
        QTRY_VERIFY((pattern = w->findChild<hxr4c::PatternWindow*>()) != nullptr);
        QCOMPARE(pattern->pattern()->allowances.seam_mm, 12.0);
        QCOMPARE(pattern->pattern()->allowances.hem_mm, hxr4c::CanopyAllowances{}.hem_mm);
    }
};

QTEST_MAIN(PatternWindowTest)
#include "pattern_window_test.moc"

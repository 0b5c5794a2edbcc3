// Bridle lengths fitted to the profile from the window: the Bridles dialog's box, Edit > Fit
// lengths to the profile from its menu and its shortcut, what the status line says, the target
// drawn under the row, and Undo.

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "gui/dialogs/bridles_dialog.h"
#include "gui/main_window/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

bool shown(const QWidget* widget) { return widget->isVisibleTo(widget->window()); }

QStringList red_fields(Window& w) {
    QStringList red;
    for (const hxr4c::NumberField* field : w->findChildren<hxr4c::NumberField*>()) {
        if (shown(field) && field->palette().color(QPalette::Text) == QColor(255, 0, 0)) {
            red << field->objectName();
        }
    }
    return red;
}

QStringList field_texts(Window& w) {
    QStringList texts;
    for (const hxr4c::NumberField* field : w->findChildren<hxr4c::NumberField*>()) {
        texts << field->objectName() + "=" + field->text();
    }
    return texts;
}

QString status(Window& w) { return w->statusBar()->currentMessage(); }

// Whether the drawing shows row C's target band, C's blue taken most of the way to white. A few
// pixels at the smoothed edges of the blue lines have that colour too; the band has hundreds.
bool shows_c_target(Window& w) {
    const QImage picture = w->plot()->grab().toImage();
    int pale = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == QColor(180, 180, 255)) {
                ++pale;
            }
        }
    }
    return pale > 100;
}

void set_size(Window& w, const QString& A) {
    w.type("A", A);
    w.tab();
}

// Edit > Fit lengths to the profile from the keyboard, as a user opens the menu: Alt+E, then F.
void fit_from_the_menu(Window& w) {
    auto* edit = w->menuBar()->findChild<QMenu*>("Edit");
    QTest::keyClick(w.window.get(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return edit->isVisible(); }));
    QTest::keyClick(edit, Qt::Key_F);
    QTRY_VERIFY(!edit->isVisible());
}

}  // namespace

class FitLengthsTest : public QObject {
    Q_OBJECT
private slots:
    void ok_with_the_box_fits_the_new_counts_as_one_step();
    void the_menu_fits_the_red_rows_and_draws_their_target();
    void the_shortcut_fits_a_typed_spacing_from_the_field();
};

void FitLengthsTest::ok_with_the_box_fits_the_new_counts_as_one_step() {
    Window w;
    set_size(w, "150");
    const QStringList before = field_texts(w);

    w.action("bridles_options")->trigger();
    auto* dialog = qobject_cast<hxr4c::BridlesDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    auto* keep = dialog->findChild<QCheckBox*>("keep_profile");
    QCOMPARE(keep->text(), QString("keep the profile (fit the new lengths)"));
    QVERIFY(!keep->isChecked());
    dialog->findChild<QComboBox*>("C_bridles")->setCurrentText("8");
    dialog->findChild<QComboBox*>("B_bridles")->setCurrentText("5");
    QTest::mouseClick(keep, Qt::LeftButton);
    QVERIFY(keep->isChecked());
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    QVERIFY(shown(w.field("C_length[7]")));
    QCOMPARE(red_fields(w), QStringList());
    QVERIFY2(status(w).startsWith(QString::fromUtf8("B1–B5, C1–C8 fitted, largest change ")),
             qPrintable(status(w)));
    QVERIFY(w.platform->messages.empty());
    QCOMPARE(w.differences_from_form(), QStringList());

    // The new counts and every fitted length are one step.
    QTest::keySequence(w.window.get(), QKeySequence::Undo);
    QCOMPARE(field_texts(w), before);
    QVERIFY(!shown(w.field("C_length[6]")));
    QVERIFY(shown(w.field("B_length[5]")));

    // The box starts unchecked at each opening: OK keeps the lengths, and C7 and C8 come red.
    w.choose_counts("8", "5");
    QCOMPARE(red_fields(w), QStringList({"C_length[6]", "C_length[7]"}));
}

void FitLengthsTest::the_menu_fits_the_red_rows_and_draws_their_target() {
    Window w;
    QTest::mouseClick(w.check("Check_show_C"), Qt::LeftButton);
    set_size(w, "150");
    w.choose_counts("8", "5");
    QVERIFY(!red_fields(w).isEmpty());
    QVERIFY(!shows_c_target(w));
    QCOMPARE(w.action("fit_lengths")->text(), QString("&Fit lengths to the profile"));

    fit_from_the_menu(w);
    QCOMPARE(red_fields(w), QStringList());
    QVERIFY2(status(w).startsWith(QString::fromUtf8("B1–B5, C1–C8 fitted, largest change ")),
             qPrintable(status(w)));
    QVERIFY(shows_c_target(w));

    // The next change of the kite takes the target away.
    QTest::mouseClick(w.check("Check_brake_C[7]"), Qt::LeftButton);
    QVERIFY(!shows_c_target(w));
}

void FitLengthsTest::the_shortcut_fits_a_typed_spacing_from_the_field() {
    Window w;
    const QString C6_before = w.text("C_length[5]");
    w.type("C_C", "14");
    hxr4c::NumberField* spacing = w.field("C_C");
    QVERIFY(spacing->hasFocus());

    // The field is left first, then its new spacing fitted.
    QTest::keyClick(spacing, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(w.platform->beeps, 0);
    QVERIFY2(status(w).startsWith(QString::fromUtf8("C1–C6 fitted, largest change ")),
             qPrintable(status(w)));
    QVERIFY(w.text("C_length[5]") != C6_before);
    QCOMPARE(red_fields(w), QStringList());

    // Again, with nothing changed since: nothing to fit, and it says so.
    const QStringList fitted = field_texts(w);
    QTest::keyClick(w.window.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(field_texts(w), fitted);
    QCOMPARE(w.platform->messages,
             std::vector<std::string>{"No row has a new count, a new spacing or a red length: "
                                      "there is nothing to fit."});
}

QTEST_MAIN(FitLengthsTest)
#include "fit_lengths_test.moc"

// The check boxes and the bridling option pair by every means a user has: the mouse, Space, a
// mnemonic and a screen reader's actions. The calculator's form holds their state; whatever
// changes a widget runs the control's click handling, and the widget then shows the form.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

enum class Means { mouse, space, mnemonic, accessible_toggle, accessible_press };

bool is_option(const QString& control) { return control.startsWith("bridling_Option"); }

// The form's state of a check box, or whether an option entry is selected.
int form_value(Window& w, const QString& control) {
    const hxr4c::Form& form = w->calculator().kite().form;
    if (is_option(control)) {
        return form.bridling_Option[control == "bridling_Option[1]" ? 1 : 0] ? 1 : 0;
    }
    return form.check(*hxr4c::parse_check_id(control.toStdString())).value;
}

// What a screen reader does through the button's accessible interface.
void accessible_action(QAbstractButton* button, const QString& action) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face != nullptr && face->actionInterface() != nullptr);
    face->actionInterface()->doAction(action);
}

void act(Window& w, QAbstractButton* button, Means means) {
    switch (means) {
        case Means::mouse: QTest::mouseClick(button, Qt::LeftButton); break;
        case Means::space:
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
            break;
        case Means::mnemonic:
            // The shortcut an "&" in the button's caption gives it.
            button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_K));
            QTest::keyClick(w.window.get(), Qt::Key_K, Qt::AltModifier);
            break;
        case Means::accessible_toggle:
            accessible_action(button, QAccessibleActionInterface::toggleAction());
            break;
        case Means::accessible_press:
            accessible_action(button, QAccessibleActionInterface::pressAction());
            break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Means)

class CheckBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void every_means_runs_the_click_handling_data();
    void every_means_runs_the_click_handling();
    void a_box_the_form_locks_or_hides_keeps_its_state();
    void a_click_on_the_selected_option_repeats_the_switch();
};

void CheckBoxesTest::every_means_runs_the_click_handling_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Means>("means");
    QTest::addColumn<bool>("redraws");
    // Brake and show boxes redraw on their click, and so does the switch to cascade bridling, so
    // that its fields show the secondaries at once.
    const std::pair<const char*, bool> controls[] = {{"Check_brake_A[6]", true},
                                                     {"Check_show_A", true},
                                                     {"Check_show_B", true},
                                                     {"bridling_Option[1]", true}};
    const std::pair<const char*, Means> all_means[] = {
        {"mouse", Means::mouse},
        {"Space", Means::space},
        {"mnemonic", Means::mnemonic},
        {"accessible toggle", Means::accessible_toggle},
        {"accessible press", Means::accessible_press},
    };
    for (const auto& [control, redraws] : controls) {
        for (const auto& [means_name, means] : all_means) {
            QTest::addRow("%s by %s", control, means_name) << control << means << redraws;
        }
    }
}

void CheckBoxesTest::every_means_runs_the_click_handling() {
    QFETCH(QString, control);
    QFETCH(Means, means);
    QFETCH(bool, redraws);
    Window w;
    auto* button = w->findChild<QAbstractButton*>(control);
    QVERIFY(button != nullptr);
    // Away from the bridle fields: leaving one redraws, and a screen reader's toggle takes no
    // focus, so cascade bridling would lock the field under the caret and so leave it.
    w.check("show_lines")->setFocus(Qt::TabFocusReason);
    const int before = form_value(w, control);
    const auto picture = w->calculator().picture().ops();

    act(w, button, means);
    // A mnemonic and a press click the button a moment later, as it shows itself pressed.
    QTRY_COMPARE(form_value(w, control), 1 - before);
    QCOMPARE(button->isChecked(), before == 0);
    QCOMPARE(w->calculator().picture().ops() != picture, redraws);
    // Cascade bridling locks the master size.
    const bool cascade = is_option(control);
    QCOMPARE(w->calculator().kite().form.field({hxr4c::FieldName::A}).enabled, !cascade);
    QCOMPARE(w.field("A")->isEnabled(), !cascade);
    // The legend, the bridle fields and every other box show what the form holds, and only once
    // did the handling run: a second run would have put a box back.
    const QStringList differences = w.differences_from_form();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
}

void CheckBoxesTest::a_box_the_form_locks_or_hides_keeps_its_state() {
    Window w;
    QTest::mouseClick(w->findChild<QAbstractButton*>("bridling_Option[1]"), Qt::LeftButton);
    // Locked by cascade bridling, never to be ticked, hidden beyond the row's count.
    for (const char* name : {"Check_brake_A[6]", "Check_brake_B[1]", "Check_brake_C[6]"}) {
        QCheckBox* box = w.check(name);
        const int before = form_value(w, name);
        // A screen reader's action is refused by the box itself.
        accessible_action(box, QAccessibleActionInterface::toggleAction());
        QCOMPARE(form_value(w, name), before);
        // A change that gets past the widget is refused by the calculator and undone.
        box->toggle();
        QCOMPARE(form_value(w, name), before);
        QCOMPARE(box->isChecked(), before != 0);
    }
    const QStringList differences = w.differences_from_form();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
}

void CheckBoxesTest::a_click_on_the_selected_option_repeats_the_switch() {
    Window w;
    // Away from the bridle fields, whose leaving redraws and so saves their lengths.
    w.check("show_lines")->setFocus(Qt::TabFocusReason);
    // A length that no redraw has saved yet: the switch to standard bridling puts back the saved
    // one, even when standard bridling is selected already.
    w->calculator().kite().form.field({hxr4c::FieldName::A_length, 0}).text = "170.00";
    auto* standard = w->findChild<QAbstractButton*>("bridling_Option[0]");
    QVERIFY(standard->isChecked());
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(w.text("A_length[0]"), QString("162.90"));
    QVERIFY(standard->isChecked());
}

QTEST_MAIN(CheckBoxesTest)
#include "check_boxes_test.moc"

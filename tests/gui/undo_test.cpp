// Edit > Undo and Edit > Redo in the real window: through the menu's actions and their standard
// shortcuts, a field being typed into left first and then undone as one step, the actions enabled
// only when there is something to undo or redo, and the widgets showing the restored form.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

enum class Means { shortcut, action };

// Edit > Undo or Edit > Redo as the user reaches it: its first standard shortcut typed where the
// focus is, or the menu item chosen.
void run(Window& w, const char* name, Means means) {
    QAction* action = w.action(name);
    if (means == Means::action) {
        action->trigger();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr ? focus : w.window.get(), action->shortcuts().value(0));
}

// A length as the window writes it, with the machine's decimal mark.
QString length(Window& w, double cm) {
    return QString::fromStdString(w->calculator().kite().format(cm));
}

bool shows_form(const Window& w) {
    const QStringList differences = w.differences_from_form();
    if (!differences.isEmpty()) {
        qWarning("%s", qPrintable(differences.join(", ")));
    }
    return differences.isEmpty();
}

}  // namespace

Q_DECLARE_METATYPE(Means)

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void the_actions_have_the_standard_shortcuts();
    void undo_and_redo_walk_the_steps_data();
    void undo_and_redo_walk_the_steps();
    void a_field_being_typed_into_is_one_step_data();
    void a_field_being_typed_into_is_one_step();
    void a_new_change_drops_what_could_be_redone();
    void a_box_toggled_by_a_screen_reader_mid_typing_never_comes_back_half_typed();
};

void UndoTest::the_actions_have_the_standard_shortcuts() {
    Window w;
    QCOMPARE(w.action("undo")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(w.action("redo")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    QVERIFY(!w.action("undo")->shortcuts().isEmpty());
    QVERIFY(!w.action("redo")->shortcuts().isEmpty());
    QVERIFY(!w.action("undo")->isEnabled());
    QVERIFY(!w.action("redo")->isEnabled());
}

void UndoTest::undo_and_redo_walk_the_steps_data() {
    QTest::addColumn<Means>("means");
    QTest::newRow("shortcut") << Means::shortcut;
    QTest::newRow("menu") << Means::action;
}

void UndoTest::undo_and_redo_walk_the_steps() {
    QFETCH(Means, means);
    Window w;
    hxr4c::Calculator& calc = w->calculator();
    const hxr4c::CalculatorState start = calc.state();
    w.type("A", "150");
    w.tab();
    const hxr4c::CalculatorState scaled = calc.state();
    QTest::mouseClick(w.check("Check_show_B"), Qt::LeftButton);
    QTest::mouseClick(w.window->findChild<QAbstractButton*>("bridling_Option[1]"), Qt::LeftButton);
    const hxr4c::CalculatorState cascade = calc.state();
    QVERIFY(w.action("undo")->isEnabled());
    QVERIFY(!w.action("redo")->isEnabled());

    run(w, "undo", means);
    run(w, "undo", means);
    QVERIFY(calc.state() == scaled);
    QCOMPARE(w.text("A"), length(w, 150));
    QVERIFY(shows_form(w));
    run(w, "undo", means);
    QVERIFY(calc.state() == start);
    QCOMPARE(w.text("A"), length(w, 138));
    QVERIFY(shows_form(w));
    QVERIFY(!w.action("undo")->isEnabled());
    QVERIFY(w.action("redo")->isEnabled());

    for (int i = 0; i < 3; ++i) {
        run(w, "redo", means);
    }
    QVERIFY(calc.state() == cascade);
    QVERIFY(!w.field("A")->isEnabled());
    QVERIFY(shows_form(w));
    QVERIFY(!w.action("redo")->isEnabled());
}

void UndoTest::a_field_being_typed_into_is_one_step_data() { undo_and_redo_walk_the_steps_data(); }

void UndoTest::a_field_being_typed_into_is_one_step() {
    QFETCH(Means, means);
    Window w;
    const hxr4c::CalculatorState start = w->calculator().state();
    w.type("B_length[2]", "120");
    // A typed key is a change to undo before the field is left.
    QVERIFY(w.action("undo")->isEnabled());
    run(w, "undo", means);
    QVERIFY(w->calculator().state() == start);
    QVERIFY(shows_form(w));
    run(w, "redo", means);
    QCOMPARE(w.text("B_length[2]"), length(w, 120));
    QVERIFY(!w.action("redo")->isEnabled());
    QVERIFY(shows_form(w));
}

void UndoTest::a_new_change_drops_what_could_be_redone() {
    Window w;
    w.type("C_C", "15");
    w.tab();
    run(w, "undo", Means::shortcut);
    QVERIFY(w.action("redo")->isEnabled());
    QTest::mouseClick(w.check("show_lines"), Qt::LeftButton);
    QVERIFY(!w.action("redo")->isEnabled());
    QVERIFY(w.action("undo")->isEnabled());
}

void UndoTest::a_box_toggled_by_a_screen_reader_mid_typing_never_comes_back_half_typed() {
    Window w;
    const QString spacing = w.text("C_C");
    w.field("C_C")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.field("C_C"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.field("C_C"), Qt::Key_Backspace);
    QCOMPARE(w.text("C_C"), QString());
    // A screen reader toggles a box without taking the focus from the field.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.check("show_lines"));
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(QApplication::focusWidget(), w.field("C_C"));
    w.tab();
    QCOMPARE(w.text("C_C"), spacing);
    QTest::mouseClick(w.check("Check_show_B"), Qt::LeftButton);

    int undone = 0;
    for (; w.action("undo")->isEnabled(); ++undone) {
        run(w, "undo", Means::action);
        QCOMPARE(w.text("C_C"), spacing);
        QVERIFY(shows_form(w));
    }
    QCOMPARE(undone, 2);
    while (w.action("redo")->isEnabled()) {
        run(w, "redo", Means::action);
        QCOMPARE(w.text("C_C"), spacing);
    }
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"

// Edit > Undo and Edit > Redo in the real window: through the menu's actions, their standard
// shortcuts, Ctrl+Y and a field's context menu, a field being typed into left first and then undone
// as one step, the actions enabled only when there is something to undo or redo, and the widgets
// showing the restored form.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "gui/dialogs/surface_dialog.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

enum class Means { shortcut, action, context_menu };

// The field a right click reaches: the one being typed into, else the first the user can click.
hxr4c::NumberField* field_to_click(Window& w) {
    if (auto* focus = qobject_cast<hxr4c::NumberField*>(QApplication::focusWidget())) {
        return focus;
    }
    for (auto* field : w.window->findChildren<hxr4c::NumberField*>()) {
        if (field->isEnabled() && field->isVisible()) {
            return field;
        }
    }
    qFatal("no field to click");
}

// Chooses the item of a field's context menu that is the window's action `action`.
void choose_from_context_menu(Window& w, QAction* action) {
    QMenu* menu = hxr4c::test::open_context_menu(field_to_click(w));
    if (!menu->actions().contains(action)) {
        qFatal("the context menu does not offer %s", qPrintable(action->objectName()));
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

// Edit > Undo or Edit > Redo as the user reaches it: its first standard shortcut typed where the
// focus is, the menu item chosen, or the item of a field's context menu clicked.
void run(Window& w, const char* name, Means means) {
    QAction* action = w.action(name);
    switch (means) {
        case Means::action: action->trigger(); return;
        case Means::context_menu: choose_from_context_menu(w, action); return;
        case Means::shortcut: break;
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr ? focus : w.window.get(), action->shortcuts().value(0));
}

// The captions of a field's context menu, without mnemonics and shortcuts.
QStringList captions(QMenu* menu) {
    QStringList shown;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            shown << item->text().remove('&').section('\t', 0, 0);
        }
    }
    return shown;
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
    void each_redo_key_redoes_data();
    void each_redo_key_redoes();
    void a_field_menu_offers_the_window_undo_once();
    void a_dialog_field_menu_offers_no_undo_of_its_own();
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
    // The desktop's Redo keys, and Ctrl+Y as the help page promises.
    const QList<QKeySequence> redo = w.action("redo")->shortcuts();
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        QVERIFY2(redo.contains(key), qPrintable(key.toString()));
    }
    QVERIFY(redo.contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    QVERIFY(!w.action("undo")->shortcuts().isEmpty());
    QVERIFY(!w.action("redo")->shortcuts().isEmpty());
    QVERIFY(!w.action("undo")->isEnabled());
    QVERIFY(!w.action("redo")->isEnabled());
}

void UndoTest::each_redo_key_redoes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("in_field");
    for (const char* key : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
        QTest::addRow("%s in a field", key) << QString(key) << true;
        QTest::addRow("%s in the window", key) << QString(key) << false;
    }
}

void UndoTest::each_redo_key_redoes() {
    QFETCH(QString, key);
    QFETCH(bool, in_field);
    Window w;
    w.type("A", "150");
    w.tab();
    const hxr4c::CalculatorState changed = w->calculator().state();
    run(w, "undo", Means::shortcut);
    QCOMPARE(w.text("A"), length(w, 138));
    if (in_field) {
        w.field("C_C")->setFocus(Qt::TabFocusReason);
    } else {
        w->setFocus(Qt::OtherFocusReason);
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr ? focus : w.window.get(), QKeySequence(key));
    QVERIFY(w->calculator().state() == changed);
    QCOMPARE(w.text("A"), length(w, 150));
    QVERIFY(shows_form(w));
    QCOMPARE(w.platform->beeps, 0);
}

void UndoTest::a_field_menu_offers_the_window_undo_once() {
    Window w;
    w.type("A", "150");
    QMenu* menu = hxr4c::test::open_context_menu(w.field("A"));
    // One Undo and one Redo, the window's own, showing whether the kite has a step to take.
    QCOMPARE(captions(menu).count(QStringLiteral("Undo")), 1);
    QCOMPARE(captions(menu).count(QStringLiteral("Redo")), 1);
    QVERIFY(menu->actions().contains(w.action("undo")));
    QVERIFY(menu->actions().contains(w.action("redo")));
    QVERIFY(captions(menu).contains(QStringLiteral("Paste")));
    QVERIFY(!menu->actions().front()->isSeparator());
    menu->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void UndoTest::a_dialog_field_menu_offers_no_undo_of_its_own() {
    Window w;
    QStringList shown;
    hxr4c::test::when_shown<hxr4c::SurfaceDialog>([&](hxr4c::SurfaceDialog* dialog) {
        QTest::keyClicks(dialog->field(), "4");
        QMenu* menu = hxr4c::test::open_context_menu(dialog->field());
        shown = captions(menu);
        QVERIFY(!menu->actions().front()->isSeparator());
        menu->close();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        dialog->reject();
    });
    w.action("size_for_surface")->trigger();
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY(!shown.contains(QStringLiteral("Undo")));
    QVERIFY(!shown.contains(QStringLiteral("Redo")));
    QVERIFY(shown.contains(QStringLiteral("Paste")));
}

void UndoTest::undo_and_redo_walk_the_steps_data() {
    QTest::addColumn<Means>("means");
    QTest::newRow("shortcut") << Means::shortcut;
    QTest::newRow("menu") << Means::action;
    QTest::newRow("field's context menu") << Means::context_menu;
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

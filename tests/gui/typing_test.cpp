// Typing into the main window's fields with real key events: the key filter, Ctrl keys, the
// commit on every change while the field shows exactly what was typed, and the commits on leaving
// a field.

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <utility>

#include "gui/main_window/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

class TypingTest : public QObject {
    Q_OBJECT
private slots:
    void typing_over_a_selected_bridle_length_shows_what_was_typed();
    void keys_typed_at_the_end_give_the_length_typed_data();
    void keys_typed_at_the_end_give_the_length_typed();
    void refused_keys_beep_once_and_change_nothing();
    void enter_commits_nothing_and_leaving_A_rescales_every_field();
    void leaving_a_field_by_a_mouse_click_commits_it();
    void paste_and_delete_are_edits_like_typing();
    void control_keys_are_refused_with_one_beep_data();
    void control_keys_are_refused_with_one_beep();
    void ctrl_z_is_the_windows_undo();
    void the_context_menu_offers_no_ctrl_keys();
    void window_shortcuts_win_over_the_field_data();
    void window_shortcuts_win_over_the_field();
    void emptied_bridle_length_stays_empty_until_left();
    void spacing_commits_on_leaving_and_keeps_its_bounds();
};

void TypingTest::typing_over_a_selected_bridle_length_shows_what_was_typed() {
    Window w;
    hxr4c::NumberField* b3 = w.field("B_length[2]");
    b3->setFocus(Qt::TabFocusReason);
    QCOMPARE(b3->selectedText(), QString("150.39"));

    // Each key takes effect in the kite at once; the field is written in form only when left.
    const auto& kite = w->calculator().kite();
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_1, "1.00"}, {Qt::Key_7, "17.00"}, {Qt::Key_0, "170.00"}};
    QString typed;
    for (const auto& [key, value] : keys) {
        QTest::keyClick(b3, key);
        typed += QTest::keyToAscii(key);
        QCOMPARE(b3->text(), typed);
        QCOMPARE(b3->cursorPosition(), typed.size());
        QCOMPARE(kite.form.field({hxr4c::FieldName::B_length, 2}).text, std::string(value));
    }
    QCOMPARE(w.platform->beeps, 0);
    QCOMPARE(kite.model.B_length_ref[2], 170.0);
    w.tab();
    QCOMPARE(b3->text(), QString("170.00"));
    QCOMPARE(w.differences_from_form(), QStringList());
}

void TypingTest::keys_typed_at_the_end_give_the_length_typed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QString>("before");  // typed over the whole text first, when not empty
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("left");
    QTest::newRow("A3") << "A_length[2]" << false << "" << 6 << "175"
                        << "175.00";
    QTest::newRow("handle") << "handle[0]" << false << "" << 6 << "30"
                            << "30.00";
    QTest::newRow("A primary") << "A_pri" << true << "" << 6 << "95"
                               << "95.00";
    QTest::newRow("over the decimal mark") << "A_pri" << true << "95" << 3 << ""
                                           << "95.00";
    QTest::newRow("part deleted") << "B_length[0]" << false << "" << 2 << "5"
                                  << "159.50";
}

// A click at the end of the text, Backspace a few times and a number: the field shows exactly what
// is typed, with the caret after it, and the number once it is left.
void TypingTest::keys_typed_at_the_end_give_the_length_typed() {
    QFETCH(QString, field);
    QFETCH(bool, cascade);
    QFETCH(QString, before);
    QFETCH(int, backspaces);
    QFETCH(QString, keys);
    QFETCH(QString, left);
    Window w;
    if (cascade) {
        QTest::mouseClick(w->findChild<QWidget*>("bridling_Option[1]"), Qt::LeftButton);
    }
    const QByteArray name = field.toLatin1();
    hxr4c::NumberField* target = w.field(name.constData());
    if (!before.isEmpty()) {
        w.type(name.constData(), before);
        w.tab();
    }
    QTest::mouseClick(target, Qt::LeftButton, {},
                      QPoint(target->width() - 3, target->height() / 2));
    QVERIFY(target->hasFocus());
    QCOMPARE(target->cursorPosition(), target->text().size());
    const QString start = target->text();
    for (int i = 0; i < backspaces; ++i) {
        QTest::keyClick(target, Qt::Key_Backspace);
    }
    QTest::keyClicks(target, keys);
    const QString shown = start.left(std::max<qsizetype>(0, start.size() - backspaces)) + keys;
    QCOMPARE(target->text(), shown);
    QCOMPARE(target->cursorPosition(), shown.size());
    w.tab();
    QCOMPARE(target->text(), left);
    QCOMPARE(w.platform->beeps, 0);
    QCOMPARE(w.differences_from_form(), QStringList());
}

void TypingTest::refused_keys_beep_once_and_change_nothing() {
    Window w;
    hxr4c::NumberField* a1 = w.field("A_length[0]");
    a1->setFocus(Qt::TabFocusReason);
    a1->setCursorPosition(3);
    int beeps = 0;
    for (const QString keys : {"a", "Z", "-", " ", "+"}) {
        QTest::keyClicks(a1, keys);
        ++beeps;
        QCOMPARE(w.platform->beeps, beeps);
        QCOMPARE(a1->text(), QString("162.90"));
    }
    // A second separator is refused even when the whole text is selected.
    a1->selectAll();
    QTest::keyClick(a1, Qt::Key_Period);
    QCOMPARE(w.platform->beeps, beeps + 1);
    QCOMPARE(a1->text(), QString("162.90"));
    // A control character (Ctrl+B is no shortcut of the window) is refused too.
    QTest::keyClick(a1, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(w.platform->beeps, beeps + 2);
    QCOMPARE(a1->text(), QString("162.90"));
    // Arrows move the caret without a beep.
    QTest::keyClick(a1, Qt::Key_Left);
    QTest::keyClick(a1, Qt::Key_Home);
    QCOMPARE(w.platform->beeps, beeps + 2);
    QCOMPARE(a1->cursorPosition(), 0);
}

void TypingTest::enter_commits_nothing_and_leaving_A_rescales_every_field() {
    Window w;
    w.type("A", "276");
    QCOMPARE(w.text("A"), QString("276"));
    QTest::keyClick(w.field("A"), Qt::Key_Return);
    QCOMPARE(w.platform->beeps, 1);
    QCOMPARE(w.text("B"), QString("92.00"));

    w.tab();
    QVERIFY(!w.field("A")->hasFocus());
    QCOMPARE(w.text("A"), QString("276.00"));
    QCOMPARE(w.text("B"), QString("184.00"));
    QCOMPARE(w.text("D"), QString("412.64"));
    QCOMPARE(w.text("F"), QString("276.00"));
    QCOMPARE(w.text("H"), QString("24.00"));
    QCOMPARE(w.text("L"), QString("30.67"));
    QCOMPARE(w.text("A_length[0]"), QString("325.80"));
    QCOMPARE(w.text("A_pri"), QString("177.00"));
    QCOMPARE(w.text("B_B"), QString("46.00"));
    QCOMPARE(w.text("surface"), QString("11.39"));

    // Emptying A and leaving it brings back the reference size.
    w.type("A", "");
    QTest::keyClick(w.field("A"), Qt::Key_Backspace);
    QCOMPARE(w.text("A"), QString());
    w.tab();
    QCOMPARE(w.text("A"), QString("138.00"));
    QCOMPARE(w.text("B"), QString("92.00"));
}

void TypingTest::leaving_a_field_by_a_mouse_click_commits_it() {
    Window w;
    w.type("A", "69");
    QTest::mouseClick(w.field("B_B"), Qt::LeftButton);
    QVERIFY(w.field("B_B")->hasFocus());
    QCOMPARE(w.text("B"), QString("46.00"));
    QCOMPARE(w.text("A_length[0]"), QString("81.45"));

    // A bridle length left by a click on the drawing is redrawn: a length far too short turns
    // its field red.
    const auto before = w->calculator().picture().ops();
    w.type("A_length[4]", "120");
    QCOMPARE(w->calculator().picture().ops(), before);  // typing alone does not redraw
    QTest::mouseClick(w->plot(), Qt::LeftButton);
    QVERIFY(w->calculator().picture().ops() != before);
    QCOMPARE(w.field("A_length[4]")->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void TypingTest::paste_and_delete_are_edits_like_typing() {
    Window w;
    QApplication::clipboard()->setText("170");
    hxr4c::NumberField* c2 = w.field("C_length[1]");
    c2->setFocus(Qt::TabFocusReason);
    hxr4c::test::paste_from_context_menu(c2);
    QCOMPARE(c2->text(), QString("170"));
    QCOMPARE(w->calculator().kite().model.C_length_ref[1], 170.0);
    QCOMPARE(w.platform->beeps, 0);

    // Delete takes the character after the caret; the kite has the length at once.
    c2->setCursorPosition(0);
    QTest::keyClick(c2, Qt::Key_Delete);
    QCOMPARE(c2->text(), QString("70"));
    QCOMPARE(w->calculator().kite().model.C_length_ref[1], 70.0);
    QCOMPARE(w.platform->beeps, 0);
    // A pasted text that is no number passes no key filter: the field is emptied, and the
    // field's commit refills it, once left, with the reference length that the last edit left.
    QApplication::clipboard()->setText("abc");
    c2->selectAll();
    hxr4c::test::paste_from_context_menu(c2);
    QCOMPARE(c2->text(), QString());
    QCOMPARE(w.platform->beeps, 0);
    w.tab();
    QCOMPARE(c2->text(), QString("70.00"));
    QCOMPARE(w.differences_from_form(), QStringList());
}

void TypingTest::control_keys_are_refused_with_one_beep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("whole_text_selected");
    // Selected, the text would go to the clipboard on a cut and be replaced on a paste; with the
    // caret alone, a select-all would show.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << true;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << true;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << false;
}

void TypingTest::control_keys_are_refused_with_one_beep() {
    QFETCH(int, key);
    QFETCH(bool, whole_text_selected);
    Window w;
    // A is not rewritten while typed in.
    w.type("A", "150");
    hxr4c::NumberField* a = w.field("A");
    QCOMPARE(a->text(), QString("150"));
    if (whole_text_selected) {
        a->selectAll();
    } else {
        a->setCursorPosition(1);
    }
    const QString selected = a->selectedText();
    QApplication::clipboard()->setText("99");
    QCOMPARE(w.platform->beeps, 0);

    QTest::keyClick(a, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(a->text(), QString("150"));
    QCOMPARE(a->selectedText(), selected);
    QCOMPARE(QApplication::clipboard()->text(), QString("99"));
    QCOMPARE(w.platform->beeps, 1);
    QCOMPARE(w->calculator().kite().form.field({hxr4c::FieldName::A}).text, std::string("150"));
}

void TypingTest::ctrl_z_is_the_windows_undo() {
    Window w;
    w.type("A", "150");
    hxr4c::NumberField* a = w.field("A");
    QApplication::clipboard()->setText("99");
    // Not the field's own undo of its keys, nor a refused key: Edit > Undo leaves the field, which
    // commits 150, and takes that step back.
    QTest::keyClick(a, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(a->text().toStdString(), w->calculator().kite().format(138));
    QCOMPARE(w->calculator().kite().form.field({hxr4c::FieldName::A}).text,
             a->text().toStdString());
    QCOMPARE(QApplication::clipboard()->text(), QString("99"));
    QCOMPARE(w.platform->beeps, 0);
}

void TypingTest::the_context_menu_offers_no_ctrl_keys() {
    Window w;
    QApplication::clipboard()->setText("12");
    QMenu* menu = hxr4c::test::open_context_menu(w.field("B_B"));
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            captions << item->text();
        }
    }
    QCOMPARE(captions,
             QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    menu->close();
}

void TypingTest::window_shortcuts_win_over_the_field_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::newRow("Copy") << "Copy" << int(Qt::Key_C);
    QTest::newRow("Help") << "menu_help" << int(Qt::Key_H);
    QTest::newRow("Import") << "import" << int(Qt::Key_I);
    QTest::newRow("Export") << "export" << int(Qt::Key_E);
    QTest::newRow("Render") << "VRML_export" << int(Qt::Key_R);
    QTest::newRow("Quit") << "quit" << int(Qt::Key_Q);
}

void TypingTest::window_shortcuts_win_over_the_field() {
    QFETCH(QString, action);
    QFETCH(int, key);
    QTemporaryDir dir;
    Window w;
    // The file commands get their file without a dialog.
    w.platform->answer_file_dialogs_with = dir.filePath("kite").toStdString();
    QAction* command = w.action(action.toLatin1().constData());
    QCOMPARE(command->shortcutContext(), Qt::WindowShortcut);
    QSignalSpy triggered(command, &QAction::triggered);
    hxr4c::NumberField* a1 = w.field("A_length[0]");
    a1->setFocus(Qt::TabFocusReason);

    QTest::keyClick(a1, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(w.platform->beeps, 0);
}

void TypingTest::emptied_bridle_length_stays_empty_until_left() {
    Window w;
    hxr4c::NumberField* a1 = w.field("A_length[0]");
    a1->setFocus(Qt::TabFocusReason);
    a1->selectAll();
    QTest::keyClick(a1, Qt::Key_Backspace);
    QCOMPARE(a1->text(), QString());
    QCOMPARE(w.platform->beeps, 0);
    w.tab();
    QCOMPARE(a1->text(), QString("162.90"));
}

void TypingTest::spacing_commits_on_leaving_and_keeps_its_bounds() {
    Window w;
    w.type("B_B", "2");
    QCOMPARE(w.text("B_B"), QString("2"));
    w.tab();
    QCOMPARE(w.text("B_B"), QString("4.60"));
    w.type("C_C", "30");
    w.tab();
    QCOMPARE(w.text("C_C"), QString("25.56"));
}

QTEST_MAIN(TypingTest)
#include "typing_test.moc"

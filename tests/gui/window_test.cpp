// The main window as a kite builder meets it: what it shows after start-up, the mode switch, the
// menus and their shortcuts, the dialogs, Copy and quit.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>

#include "app/commands/workshop_files.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/dialogs/bridles_dialog.h"
#include "gui/main_window/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

QString accessible_name(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString("(none)");
}

// Visibility is judged against the top-level window, not the screen: a child counts as shown if it
// would appear once its window is shown, so the checks hold offscreen and before the window is
// mapped.
bool shown(QWidget* widget) { return widget->isVisibleTo(widget->window()); }

// Base is the palette role Qt paints behind the text of entry widgets, so this gives a field's
// fill colour.
QColor base(QWidget* field) { return field->palette().color(QPalette::Base); }

// Every field's text as the window shows it.
QStringList field_texts(Window& w) {
    // The entries follow findChildren order, so two lists from one window compare equal only when
    // every field keeps its text.
    QStringList texts;
    for (const hxr4c::NumberField* field : w->findChildren<hxr4c::NumberField*>()) {
        // The object name is prefixed so that a failed comparison shows which field changed.
        texts << field->objectName() + "=" + field->text();
    }
    return texts;
}

// Leaving by Tab is what turns a typed value into the committed, reformatted one; A_pri typed as
// 60 reads 60.00 only after the Tab.
void type_size(Window& w, const QString& size) {
    w.type("A", size);
    w.tab();
}

}  // namespace

// Each private slot is one Qt Test case, run in declaration order by QTEST_MAIN. A slot whose name
// ends in _data supplies the rows for the slot of the same name without that suffix.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void start_up_shows_the_built_in_kite_in_standard_bridling();
    void colours_tell_editable_fields_from_outputs();
    void every_field_is_named_by_its_caption_for_a_screen_reader();
    void menus_carry_their_captions_and_shortcuts();
    void mode_switch_shows_and_hides_the_right_controls();
    void counts_dialog_applies_on_ok_and_nothing_on_cancel();
    void visiting_a_spacing_and_retyping_A_changes_nothing();
    void new_counts_keep_every_length_at_the_kites_size();
    void cascade_shows_the_secondaries_of_the_cutting_list_at_once();
    void about_box_shows_the_version_and_opens_the_address();
    void enter_in_the_about_box_presses_ok_data();
    void enter_in_the_about_box_presses_ok();
    void hovering_shows_a_control_its_tooltip_data();
    void hovering_shows_a_control_its_tooltip();
    void copy_puts_a_picture_of_the_window_on_the_clipboard();
    void a_menu_command_commits_the_pending_edit_first();
    void fields_fit_their_places_on_the_pictures_at_a_large_font();
    void quit_closes_every_window();
};

void WindowTest::start_up_shows_the_built_in_kite_in_standard_bridling() {
    // Every test builds its own Window, so typed values, counts and mode never carry over from one
    // test to the next.
    Window w;
    QCOMPARE(w->objectName(), QString("Vaxo_HXR4C_calculator"));
    QCOMPARE(w->windowTitle(), QString("Kestrin Para Wing (model 4C) cascade bridling calculator"));
    // The sample mixes inputs (A, H, the spacings) with outputs derived from them. Every value is
    // compared as text, so the two-decimal formatting is checked along with the number.
    const std::pair<const char*, const char*> texts[] = {
        {"A", "138.00"},
        {"B", "92.00"},
        {"C", "57.16"},
        {"D", "206.32"},
        {"E", "149.37"},
        {"F", "138.00"},
        {"G", "57.16"},
        {"H", "12.00"},
        {"I", "93.02"},
        {"K", "2.30"},
        {"L", "15.33"},
        {"M", "11.46"},
        {"N", "4.97"},
        {"T", "6.00"},
        {"surface", "2.85"},
        {"handle[0]", "25.00"},
        {"A_A", "11.50"},
        {"B_B", "23.00"},
        {"C_C", "19.00"},
        {"A_pri", "88.50"},
        {"A_length[0]", "162.90"},
        {"A_length[11]", "152.39"},
        {"B_length[5]", "129.60"},
        {"C_length[5]", "139.15"},
        {"C_length[6]", "152.71"},
        {"C_length[7]", "144.51"},
    };
    for (const auto& [name, text] : texts) {
        QCOMPARE(w.text(name), QString(text));
    }
    // Only the unit suffix is checked here, not the number: a degree sign for AoA and a percent
    // sign for Thickness.
    QVERIFY(w.text("AoA").endsWith(QChar(0xB0)));
    QVERIFY(w.text("Thickness").endsWith('%'));

    // Option 0 is standard bridling and option 1 is cascade, as the accessible names further down
    // confirm.
    QVERIFY(w->findChild<QRadioButton*>("bridling_Option[0]")->isChecked());
    QVERIFY(!w->findChild<QRadioButton*>("bridling_Option[1]")->isChecked());
    // A_pri, B_pri and C_pri belong to cascade bridling. Indices 6 and 7 are the seventh and
    // eighth C bridles, which stay hidden while the C count is six.
    for (const char* hidden : {"I", "A_pri", "B_pri", "C_pri", "C_length[6]", "C_length[7]"}) {
        QVERIFY2(!shown(w.field(hidden)), hidden);
    }
    // Label1[12] reads C1, so Label1[18] and Label1[19] are the C7 and C8 captions. They are
    // hidden together with their fields.
    for (const char* hidden : {"A_pri_label", "Check_brake_C[6]", "Label1[18]", "Label1[19]"}) {
        QVERIFY2(!shown(w->findChild<QWidget*>(hidden)), hidden);
    }
    // Label1[17] is the C6 caption, the last C caption visible at the default count.
    QVERIFY(shown(w.label("Label1[17]")));
    // Outputs are disabled rather than read-only, while inputs such as the size A and a spacing
    // stay enabled.
    for (const char* output : {"B", "D", "N", "surface", "A_A", "AoA", "Thickness"}) {
        QVERIFY2(!w.field(output)->isEnabled(), output);
    }
    QVERIFY(w.field("A")->isEnabled());
    QVERIFY(w.field("B_B")->isEnabled());

    // Only some bridles can take a brake. A6 (index 5) has its box disabled while A7 (index 6) is
    // enabled, and B4 (index 3) is disabled as well.
    QVERIFY(w.check("Check_brake_A[10]")->isChecked());
    QVERIFY(w.check("Check_brake_C[4]")->isChecked());
    QVERIFY(!w.check("Check_brake_A[9]")->isChecked());
    QVERIFY(!w.check("Check_brake_A[5]")->isEnabled());
    QVERIFY(w.check("Check_brake_A[6]")->isEnabled());
    QVERIFY(!w.check("Check_brake_B[3]")->isEnabled());
    // Only the A profile is drawn at start-up, and the legend labels follow the show boxes.
    QVERIFY(w.check("Check_show_A")->isChecked());
    QVERIFY(!w.check("Check_show_B")->isChecked());
    QVERIFY(w.check("show_lines")->isChecked());
    QVERIFY(shown(w.label("A_profile")));
    QVERIFY(!shown(w.label("B_profile")));
    // This column heading becomes "sec. bridle" in cascade bridling; the mode-switch test checks
    // that change.
    QCOMPARE(w.label("Label3[1]")->text(), QString("bridle length"));
    QCOMPARE(w.label("Label1[3]")->text(), QString("A4"));
    QCOMPARE(w.label("Label1[12]")->text(), QString("C1"));
    QCOMPARE(w.label("B_txt[5]")->text(), QString("B6"));
    QVERIFY(shown(w->findChild<QWidget*>("extra_dart")));

    // Tooltips exist on some controls only. An empty string means the control has none at all.
    QCOMPARE(w.field("A_length[0]")->toolTip(),
             QString("enter A bridle length in cm. Becomes red if incorrect length value for "
                     "this profile"));
    QCOMPARE(w.field("C_length[0]")->toolTip(), QString());
    QCOMPARE(w.check("Check_brake_A[6]")->toolTip(), QString("check for a brake line"));
    QCOMPARE(w.check("Check_brake_C[6]")->toolTip(), QString());
    QCOMPARE(w.field("A")->toolTip(), QString("enter this dimension to change HXR size"));
    // The drawing holds the profiles of the first redraw.
    QVERIFY(!w->calculator().picture().ops().empty());
}

void WindowTest::colours_tell_editable_fields_from_outputs() {
    Window w;
    // Cyan marks the fields a builder types into. The bridle lengths are enabled yet not cyan,
    // which the next lines check.
    const QColor cyan(128, 255, 255);
    for (const char* editable : {"A", "A_pri", "B_pri", "C_pri", "handle[0]", "B_B", "C_C"}) {
        QVERIFY2(base(w.field(editable)) == cyan, editable);
    }
    QVERIFY(base(w.field("A_length[0]")) != cyan);
    QVERIFY(base(w.field("B")) != cyan);
    // AoA is an output. Its disabled text is forced to black so the value stays readable instead
    // of greyed out.
    QCOMPARE(base(w.field("AoA")), QColor(255, 255, 192));
    QCOMPARE(w.field("AoA")->palette().color(QPalette::Disabled, QPalette::Text),
             QColor(Qt::black));
    // The show-lines box is painted on its own light yellow, edge to edge.
    QCheckBox* lines = w.check("show_lines");
    // Grabbing renders the check box on its own. Matching two opposite corners shows the yellow
    // fills the whole rectangle, not just the area behind the caption.
    const QImage box = lines->grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(box.width() - 1, box.height() - 1)}) {
        QCOMPARE(box.pixelColor(corner), QColor(255, 255, 128));
    }
    // This window grey is also what the Copy test finds in the corner of the clipboard picture.
    QCOMPARE(w->palette().color(QPalette::Window), QColor(224, 224, 224));
    // The bridle table shares the light yellow of the AoA field.
    QCOMPARE(w->findChild<QWidget*>("bridle_table")->palette().color(QPalette::Window),
             QColor(255, 255, 192));
    // The legend takes the colour of its row.
    QCOMPARE(w.label("A_profile")->palette().color(QPalette::WindowText), QColor(210, 210, 0));
}

void WindowTest::every_field_is_named_by_its_caption_for_a_screen_reader() {
    Window w;
    const std::pair<const char*, const char*> names[] = {
        {"A_length[3]", "A4"},
        {"B_length[0]", "B1"},
        {"C_length[7]", "C8"},
        {"B", "B ="},
        {"B_B", "B-B spacing"},
        {"A_pri", "A primary"},
        {"handle[0]", "Handle"},
        {"AoA", "AoA ="},
        {"Thickness", "Thickness ="},
        {"surface", "surface ="},
        {"I", "I"},
        {"A", "A"},
        {"Check_brake_A[6]", "A7 brake"},
        {"Check_brake_C[7]", "C8 brake"},
        {"Check_show_A", "Show A profile"},
        {"show_lines", "show lines"},
        {"bridling_Option[0]", "standard"},
        {"bridling_Option[1]", "cascade"},
    };
    for (const auto& [object, name] : names) {
        // Searching for QWidget covers check boxes and radio buttons as well as fields. The null
        // check first makes a missing object name fail with its name instead of crashing.
        QWidget* widget = w->findChild<QWidget*>(object);
        QVERIFY2(widget != nullptr, object);
        QCOMPARE(accessible_name(widget), QString(name));
    }
    // The captions are tied to their fields, so a mnemonic or a click on one reaches the field.
    QCOMPARE(w.label("Label1[3]")->buddy(), w.field("A_length[3]"));
    QCOMPARE(w.label("handle_label")->buddy(), w.field("handle[0]"));
    QCOMPARE(w.label("A_label")->buddy(), w.field("A"));
    // Every field of the window has a name.
    for (hxr4c::NumberField* field : w->findChildren<hxr4c::NumberField*>()) {
        // accessible_name gives "(none)" when there is no interface at all, so this test catches
        // fields whose name is set empty.
        QVERIFY2(!accessible_name(field).isEmpty(), qPrintable(field->objectName()));
    }
}

void WindowTest::menus_carry_their_captions_and_shortcuts() {
    Window w;
    QStringList menus;
    // The menu bar's own actions are the menu titles; the & marks each title's mnemonic letter.
    for (QAction* menu : w->menuBar()->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, QStringList({"&File", "&Options", "&View", "&Edit", "?"}));
    // An empty QKeySequence means the item must carry no shortcut. The comparison is exact, so
    // giving such an item a key fails the test.
    const std::tuple<const char*, const char*, QKeySequence> items[] = {
        {"import", "&Import", QKeySequence("Ctrl+I")},
        {"export", "E&xport", QKeySequence("Ctrl+E")},
        {"VRML_export", "&Render (VRML export)", QKeySequence("Ctrl+R")},
        {"export_3d_model", "Export 3D &model…", QKeySequence()},
        {"reopen_last_kite", "Reopen &last kite", QKeySequence()},
        {"reopen_kite", "Reopen a &kite…", QKeySequence()},
        {"quit", "&Quit", QKeySequence("Ctrl+Q")},
        {"view_3d", "&3D view", QKeySequence()},
        {"bridles_options", "&Bridles", QKeySequence()},
        {"Copy", "&Copy", QKeySequence("Ctrl+C")},
        {"fit_lengths", "&Fit lengths to the profile", QKeySequence("Ctrl+F")},
        {"menu_help", "&Help", QKeySequence("Ctrl+H")},
        {"about", "about", QKeySequence()},
    };
    for (const auto& [name, caption, shortcut] : items) {
        QCOMPARE(w.action(name)->text(), QString(caption));
        QCOMPARE(w.action(name)->shortcut(), shortcut);
    }
    QVERIFY(w.action("VRML_export")->isEnabled());
    // No two commands of the window share a key.
    QList<QKeySequence> keys;
    // Every QAction under the window is collected, not only menu items. Qt does not trigger a
    // shortcut that two enabled actions share, so a duplicate would leave both dead.
    for (const QAction* action : w->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            QVERIFY2(!keys.contains(key), qPrintable(key.toString()));
            keys << key;
        }
    }
    // Recent files stand in the File menu just before Quit.
    const QList<QAction*> file = w->menuBar()->findChild<QMenu*>("File")->actions();
    const auto quit = std::find(file.begin(), file.end(), w.action("quit"));
    // Both guards are needed before quit - 1 is dereferenced: Quit must be found, and it must have
    // an item before it.
    QVERIFY(quit != file.begin() && quit != file.end());
    // The item just before Quit is the action of a submenu; menu() is expected to be non-null
    // here.
    QCOMPARE((*(quit - 1))->menu()->objectName(), QString("recent_files"));
    QCOMPARE((*(quit - 1))->text(), QString("Recent &files"));
    // A window that keeps no session (these tests' windows) has nothing to reopen.
    QVERIFY(!w.action("reopen_last_kite")->isEnabled());
}

void WindowTest::mode_switch_shows_and_hides_the_right_controls() {
    Window w;
    auto* cascade = w->findChild<QRadioButton*>("bridling_Option[1]");
    // A real mouse click goes through the same signals a builder triggers, unlike calling
    // setChecked.
    QTest::mouseClick(cascade, Qt::LeftButton);
    QVERIFY(cascade->isChecked());
    for (const char* name : {"A_pri", "B_pri", "C_pri"}) {
        QVERIFY2(shown(w.field(name)), name);
    }
    QVERIFY(shown(w.label("A_pri_label")));
    // In cascade bridling the size, the handle and the bridle lengths are locked, while the B
    // spacing stays editable.
    for (const char* name : {"A", "handle[0]", "A_length[0]", "B_length[5]", "C_length[5]"}) {
        QVERIFY2(!w.field(name)->isEnabled(), name);
    }
    QVERIFY(!w.check("Check_brake_A[6]")->isEnabled());
    QVERIFY(!w.check("Check_brake_C[5]")->isEnabled());
    QVERIFY(w.field("B_B")->isEnabled());
    QCOMPARE(w.label("Label3[0]")->text(), QString("sec. bridle"));
    // A primary length typed in cascade bridling redraws at once.
    const auto before = w->calculator().picture().ops();
    w.type("A_pri", "60");
    QCOMPARE(w.text("A_pri"), QString("60"));
    QVERIFY(w->calculator().picture().ops() != before);
    w.tab();
    QCOMPARE(w.text("A_pri"), QString("60.00"));

    // Switching back to standard restores the standard view. A_length[0] shows its start-up 162.90
    // again instead of the 74.50 it shows in cascade.
    auto* standard = w->findChild<QRadioButton*>("bridling_Option[0]");
    QTest::mouseClick(standard, Qt::LeftButton);
    QVERIFY(standard->isChecked());
    for (const char* name : {"A_pri", "B_pri", "C_pri"}) {
        QVERIFY2(!shown(w.field(name)), name);
    }
    QVERIFY(!shown(w.label("C_pri_label")));
    QVERIFY(w.field("A")->isEnabled());
    QVERIFY(w.field("A_length[0]")->isEnabled());
    QVERIFY(w.check("Check_brake_A[6]")->isEnabled());
    QVERIFY(!w.check("Check_brake_A[5]")->isEnabled());
    QCOMPARE(w.label("Label3[2]")->text(), QString("bridle length"));
    QCOMPARE(w.text("A_length[0]"), QString("162.90"));
}

void WindowTest::counts_dialog_applies_on_ok_and_nothing_on_cancel() {
    Window w;
    // The lambda returns whatever dialog is up as the active modal widget once trigger() returns.
    // qobject_cast yields null when none is up or it is another kind of widget, which the callers
    // check.
    const auto open = [&w]() -> hxr4c::BridlesDialog* {
        w.action("bridles_options")->trigger();
        auto* dialog = qobject_cast<hxr4c::BridlesDialog*>(QApplication::activeModalWidget());
        return dialog;
    };
    hxr4c::BridlesDialog* dialog = open();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->objectName(), QString("frmbridles"));
    QCOMPARE(dialog->windowTitle(), QString("bridles options"));
    QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), QString("number of C bridles "));
    QCOMPARE(dialog->findChild<QLabel*>("Label2")->text(), QString("number of B bridles "));
    auto* c_list = dialog->findChild<QComboBox*>("C_bridles");
    auto* b_list = dialog->findChild<QComboBox*>("B_bridles");
    QVERIFY(!c_list->isEditable());
    // Four counts are offered, with item 0 reading "5"; six is preselected for both C and B.
    QCOMPARE(c_list->count(), 4);
    QCOMPARE(c_list->itemText(0), QString("5"));
    QCOMPARE(b_list->itemText(2), QString("6"));
    QCOMPARE(c_list->currentText(), QString("6"));
    QCOMPARE(b_list->currentText(), QString("6"));

    // Cancel after changing both lists changes nothing, not even the spacings.
    c_list->setCurrentText("8");
    b_list->setCurrentText("4");
    QTest::mouseClick(dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    // QTRY_VERIFY keeps the event loop running while it polls, since the dialog may close only
    // after pending events are handled.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(shown(w.field("B_length[5]")));
    QCOMPARE(w.text("B_B"), QString("23.00"));
    QCOMPARE(w.text("C_C"), QString("19.00"));

    dialog = open();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QComboBox*>("C_bridles")->setCurrentText("8");
    dialog->findChild<QComboBox*>("B_bridles")->setCurrentText("4");
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    // With four B bridles, B5 and B6 (indices 4 and 5) vanish together with their brake box and
    // caption. With eight C bridles, C8 and its Label1[19] appear.
    QVERIFY(!shown(w.field("B_length[4]")));
    QVERIFY(!shown(w.field("B_length[5]")));
    QVERIFY(!shown(w.check("Check_brake_B[4]")));
    QVERIFY(!shown(w.label("B_txt[5]")));
    QVERIFY(shown(w.field("B_length[3]")));
    QVERIFY(shown(w.field("C_length[7]")));
    QVERIFY(shown(w.check("Check_brake_C[6]")));
    QVERIFY(shown(w.label("Label1[19]")));
    // The B values agree with A divided by the B count: 138 / 6 = 23.00 before and 138 / 4 = 34.50
    // now.
    QCOMPARE(w.text("B_B"), QString("34.50"));
    QCOMPARE(w.text("C_C"), QString("12.45"));

    // Closing by the frame is Cancel and leaves the main window usable.
    dialog = open();
    QVERIFY(dialog != nullptr);
    // The dialog reopens showing the counts last applied, here four B bridles.
    QCOMPARE(dialog->findChild<QComboBox*>("B_bridles")->currentText(), QString("4"));
    dialog->findChild<QComboBox*>("B_bridles")->setCurrentText("6");
    // close() is what the frame's close button does. The list set to 6 must not apply, so B6 stays
    // hidden afterwards.
    dialog->close();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!shown(w.field("B_length[5]")));
    // Typing into the main window right away shows that the modal state ended with the dialog.
    w.type("B_length[0]", "150");
    w.tab();
    QCOMPARE(w.text("B_length[0]"), QString("150.00"));
}

void WindowTest::visiting_a_spacing_and_retyping_A_changes_nothing() {
    // A fresh window is built for each spacing, so the C_C pass does not start from what the B_B
    // pass left.
    for (const char* spacing : {"B_B", "C_C"}) {
        Window w;
        type_size(w, "150");
        const QStringList before = field_texts(w);
        QTest::mouseClick(w.field(spacing), Qt::LeftButton);
        QVERIFY(w.field(spacing)->hasFocus());
        w.tab();
        // Clicking into a spacing and leaving it unchanged, then retyping the same A, must leave
        // every field's text exactly as before.
        type_size(w, "150");
        QCOMPARE(field_texts(w), before);
    }
}

void WindowTest::new_counts_keep_every_length_at_the_kites_size() {
    // The eight-bridle spacing at the new size, not the six-bridle one.
    Window w;
    // The arguments are the C count, then the B count. Eight C bridles give the same 12.45 spacing
    // the counts-dialog test reaches.
    w.choose_counts("8", "6");
    QCOMPARE(w.text("C_C"), QString("12.45"));
    type_size(w, "160");
    // 12.45 × 160 / 138 ≈ 14.43, the eight-bridle spacing scaled to the new size. The six-bridle
    // 19.00 would have scaled to about 22.03.
    QCOMPARE(w.text("C_C"), QString("14.43"));

    // B5 and B6 hidden at A = 140 and shown again at A = 160 have the lengths of a kite that had
    // six B bridles at A = 160 all along.
    Window all_along;
    // The reference window keeps six B bridles throughout and changes its size only once.
    type_size(all_along, "160");
    Window v;
    v.choose_counts("6", "4");
    // B5 and B6 are hidden while the size moves to 140 and then to 160, and they only reappear
    // with the final count change.
    type_size(v, "140");
    type_size(v, "160");
    v.choose_counts("6", "6");
    for (const char* bridle : {"B_length[4]", "B_length[5]"}) {
        QCOMPARE(v.text(bridle), all_along.text(bridle));
    }
    // Here differences_from_form must return an empty list.
    QCOMPARE(v.differences_from_form(), QStringList());
}

void WindowTest::cascade_shows_the_secondaries_of_the_cutting_list_at_once() {
    Window w;
    // Nothing is typed after the switch to cascade. Every secondary must already show its finished
    // length from the cutting list built with default workshop settings.
    QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
    int secondaries = 0;
    for (const auto& line : hxr4c::cutting_list(w->calculator(), hxr4c::WorkshopSettings{}).lines) {
        if (line.kind != hxr4c::LineKind::secondary) {
            continue;
        }
        // "C secondary 3" is shown in C_length[2].
        const QString name = QString::fromStdString(line.name);
        // The field name is built from the line name's first letter and its third space-separated
        // word minus one, so the line names must keep the form "X secondary n".
        const QString field =
            name.left(1) + "_length[" + QString::number(name.section(' ', 2).toInt() - 1) + "]";
        QCOMPARE(w.text(field.toLatin1().constData()), QString::fromStdString(line.finished));
        ++secondaries;
    }
    // 24 agrees with twelve A fields (A_length[0] to [11]) plus six B and six C at the default
    // counts.
    QCOMPARE(secondaries, 24);
    // In cascade, A1's field shows its secondary length of 74.50 instead of the 162.90 standard
    // length.
    QCOMPARE(w.text("A_length[0]"), QString("74.50"));
}

void WindowTest::about_box_shows_the_version_and_opens_the_address() {
    Window w;
    w.action("about")->trigger();
    auto* about = qobject_cast<hxr4c::AboutDialog*>(QApplication::activeModalWidget());
    QVERIFY(about != nullptr);
    QCOMPARE(about->objectName(), QString("frmAbout"));
    QCOMPARE(about->windowTitle(), QString("about : Tesk HXR calculator "));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 2.1.3"));
    QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(),
             QString("Kestrin Para Wing (model 4C) cascade bridling calculator"));
    QCOMPARE(about->findChild<QLabel*>("lblDescription")->text(),
             QString("all details on HXR construction available  at :"));
    QLabel* link = about->findChild<QLabel*>("URL_brisane");
    QCOMPARE(link->text(), QString("https://www.example.org/hxr4c"));
    QVERIFY(about->findChild<QFrame*>("Line1") != nullptr);
    // The program's icon, drawn: its pixels differ from the box's yellow around it.
    const QImage icon = about->findChild<QWidget*>("picIcon")->grab().toImage();
    QCOMPARE(icon.size(), QSize(32, 32) * about->devicePixelRatio());
    // Pixel (1, 1) of the whole box is taken as its background, one pixel inside the edge.
    const QRgb background = about->grab().toImage().pixel(1, 1);
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            drawn += icon.pixel(x, y) != background ? 1 : 0;
        }
    }
    // More than a quarter of the icon's pixels must differ from that background. A blank icon, or
    // one filled with the box's yellow, fails.
    QVERIFY2(drawn > icon.width() * icon.height() / 4, qPrintable(QString::number(drawn)));

    // The fixture's platform records each address it is asked to open. One click must record
    // exactly this address and leave the box open.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(w.platform->opened, std::vector<std::string>{"https://www.example.org/hxr4c"});
    QVERIFY(about->isVisible());  // the box stays open
    // When the viewer fails, the click must produce exactly one message, and that message names
    // the address.
    w.platform->viewer_works = false;
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(w.platform->messages.size(), size_t{1});
    QVERIFY(w.platform->messages[0].find("https://www.example.org/hxr4c") != std::string::npos);

    // OK must close the box, and the poll waits until no modal widget is left.
    QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    // Closing by the frame acts as OK.
    w.action("about")->trigger();
    QVERIFY(QApplication::activeModalWidget() != nullptr);
    QApplication::activeModalWidget()->close();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

void WindowTest::enter_in_the_about_box_presses_ok_data() {
    QTest::addColumn<QString>("before");
    // The rows cover Enter with the focus where the dialog put it, after a mouse click on the
    // link, and with the link reached by keyboard.
    QTest::newRow("nothing touched") << "";
    QTest::newRow("the link clicked") << "click";
    QTest::newRow("the link reached by Tab") << "tab";
}

void WindowTest::enter_in_the_about_box_presses_ok() {
    QFETCH(QString, before);
    Window w;
    w.action("about")->trigger();
    auto* about = qobject_cast<hxr4c::AboutDialog*>(QApplication::activeModalWidget());
    QVERIFY(about != nullptr);
    // The box is made the active window, and the test waits for the window system, so keyboard
    // events reach its focus widget.
    QApplication::setActiveWindow(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QLabel* link = about->findChild<QLabel*>("URL_brisane");
    size_t opened = 0;
    if (before == "click") {
        QTest::mouseClick(link, Qt::LeftButton);
        opened = 1;
    } else if (before == "tab") {
        // Tab is sent to whatever holds the focus until the focus lands on the link.
        while (QApplication::focusWidget() != link) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Space opens the address from the keyboard.
        QTest::keyClick(link, Qt::Key_Space);
        opened = 1;
    }
    QCOMPARE(w.platform->opened.size(), opened);
    // Return goes to whatever holds the focus, even the link itself. It must accept the dialog and
    // must not open the address again, which the unchanged count checks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(about->result(), int(QDialog::Accepted));
    QCOMPARE(w.platform->opened.size(), opened);
    // After the modal box closes, the main window must be enabled again.
    QVERIFY(w->isEnabled());
}

void WindowTest::hovering_shows_a_control_its_tooltip_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("extra_dart") << "extra_dart"
                                << "";
    QTest::newRow("A") << "A"
                       << "enter this dimension to change HXR size";
    QTest::newRow("show_lines") << "show_lines"
                                << "check to show profile plus lines";
    QTest::newRow("Check_brake_C[5]") << "Check_brake_C[5]"
                                      << "";
}

void WindowTest::hovering_shows_a_control_its_tooltip() {
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    Window w;
    QWidget* widget = w->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // Any tooltip left from an earlier test is hidden, so isVisible reflects this event alone.
    QToolTip::hideText();
    // What the platform sends when the mouse rests on the control.
    const QPoint middle = widget->rect().center();
    // The event carries the control's centre both in local and in global coordinates. sendEvent
    // delivers it at once, and the widget's standard handling shows its toolTip text when there is
    // one.
    QHelpEvent hover(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &hover);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
    QToolTip::hideText();
}

void WindowTest::copy_puts_a_picture_of_the_window_on_the_clipboard() {
    Window w;
    // Text is put on the clipboard first, so an image found afterwards can only have come from
    // Copy.
    QApplication::clipboard()->setText("something else");
    QTest::keyClick(w.window.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage picture = QApplication::clipboard()->image();
    QVERIFY(!picture.isNull());
    // Offscreen there is no frame to read: the picture is the whole client area.
    QCOMPARE(picture.size(), w->size() * w->devicePixelRatio());
    // No platform message means Copy reported no failure.
    QVERIFY(w.platform->messages.empty());
    // The picture is the window as it shows: its background grey is in the corner.
    QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(224, 224, 224));
}

void WindowTest::a_menu_command_commits_the_pending_edit_first() {
    Window w;
    QString b_when_copied;
    // The hook runs when Copy reaches the platform and records B at that moment.
    w.platform->on_copy = [&] { b_when_copied = w.text("B"); };
    w.type("A", "276");
    QVERIFY(w.field("A")->hasFocus());
    // Ctrl+C in a field is the window's Copy, not the field's own.
    QTest::keyClick(w.field("A"), Qt::Key_C, Qt::ControlModifier);
    // B = 184.00 shows that A = 276 was committed before the copy: 276 × 92 / 138 = 184.
    QCOMPARE(b_when_copied, QString("184.00"));
    QCOMPARE(w.text("A"), QString("276.00"));
    // The commit and copy must not beep.
    QCOMPARE(w.platform->beeps, 0);

    // The same by the menu item, with a spacing typed and not yet left.
    w.type("B_B", "2");
    // Before the menu command, the spacing still holds the raw text as typed.
    QCOMPARE(w.text("B_B"), QString("2"));
    w.action("Copy")->trigger();
    // Triggering Copy from the menu commits the spacing too; the window settles an entry of 2 at
    // 9.20.
    QCOMPARE(w.text("B_B"), QString("9.20"));
}

void WindowTest::fields_fit_their_places_on_the_pictures_at_a_large_font() {
    const QFont normal = QApplication::font();
    QFont large = normal;
    // The fonts are 1.8 times the normal point size. The window is built in an inner scope so it
    // is destroyed before the normal font comes back.
    large.setPointSizeF(normal.pointSizeF() * 1.8);
    QApplication::setFont(large);
    {
        Window w;
        // At its smallest size the window leaves the fields the least room. qWait(0) lets pending
        // layout events run before geometries are read.
        w->resize(w->minimumSizeHint());
        QTest::qWait(0);
        for (const char* picture : {"Image1", "Image2"}) {
            auto* image = w->findChild<QWidget*>(picture);
            QList<QWidget*> boxes;
            // Only the pictures' direct children are the boxes placed over them.
            for (QWidget* child : image->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The box of the hidden field I shows nothing and takes no room.
                if (!child->isHidden() && !child->sizeHint().isEmpty()) {
                    boxes << child;
                }
            }
            // Requiring at least four boxes keeps the checks below from passing on an empty list.
            QVERIFY(boxes.size() >= 4);
            // Each box must lie inside its picture and be at least as wide as its size hint.
            // Starting j after i tests each pair of boxes once for overlap.
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                QVERIFY2(image->rect().contains(boxes[i]->geometry()),
                         qPrintable(boxes[i]->objectName()));
                QVERIFY2(boxes[i]->size().width() >= boxes[i]->sizeHint().width(),
                         qPrintable(boxes[i]->objectName()));
                for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                    QVERIFY2(!boxes[i]->geometry().intersects(boxes[j]->geometry()),
                             qPrintable(boxes[i]->objectName() + " / " + boxes[j]->objectName()));
                }
            }
        }
        // Every length is readable whole in its field.
        for (hxr4c::NumberField* field : w->findChildren<hxr4c::NumberField*>()) {
            // The width is measured with the field's own font metrics at the large font.
            QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(field->text()),
                     qPrintable(field->objectName()));
        }
    }
    // The normal font is restored so that later tests lay out at the usual size.
    QApplication::setFont(normal);
}

void WindowTest::quit_closes_every_window() {
    Window w;
    // The about box is left open on purpose: Quit must close the modal box as well as the main
    // window.
    w.action("about")->trigger();
    QWidget* about = QApplication::activeModalWidget();
    QVERIFY(about != nullptr);
    w.action("quit")->trigger();
    QTRY_VERIFY(!w->isVisible());
    // One list for both ends: each call of topLevelWidgets() gives a list of its own.
    const auto none_visible = [] {
        const QWidgetList tops = QApplication::topLevelWidgets();
        // An empty list also counts as no window visible.
        return tops.isEmpty() || std::none_of(tops.begin(), tops.end(),
                                              [](QWidget* top) { return top->isVisible(); });
    };
    // QTRY_VERIFY re-evaluates the lambda, and so fetches a fresh list, on every poll.
    QTRY_VERIFY(none_visible());
}

// QTEST_MAIN creates the QApplication and runs every slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"

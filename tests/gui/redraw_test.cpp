// When the window recomputes and redraws the profiles: a click on the drawing, and a repaint of
// the window by the window system; a change made inside the window redraws only where its own
// handling says.

#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "gui/main_window/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

bool shown(QWidget* widget) { return widget->isVisibleTo(widget->window()); }

// The drawing operations of the last redraw.
std::vector<hxr4c::DrawOp> picture(Window& w) { return w->calculator().picture().ops(); }

// The form and the picture as a redraw leaves them.
struct Drawn {
    hxr4c::Form form;
    std::vector<hxr4c::DrawOp> picture;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

Drawn drawn(Window& w) { return {w->calculator().kite().form, picture(w)}; }

// Changes made inside the window, each redrawing only where its own handling says.
enum class Change {
    cascade_bridling,
    back_to_standard_bridling,
    counts_dialog_ok,
    key_in_a_bridle_field,
    key_in_the_handle
};

// Repaints of the whole window by the window system.
enum class Repaint { hide_and_show, minimise_and_restore, resize_by_the_window_system };

void switch_to_cascade(Window& w) {
    QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
}

void switch_to_standard(Window& w) {
    QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[0]"), Qt::LeftButton);
}

// A change that only a redraw shows, made without any event of the window's: a shorter first A
// bridle, in its field in standard bridling and in its stored standard length in cascade.
void change_behind_the_windows_back(Window& w) {
    hxr4c::Kite& kite = w->calculator().kite();
    if (kite.form.standard_bridling()) {
        kite.form.field({hxr4c::FieldName::A_length, 0}).text = "150.00";
    } else {
        kite.model.A_length_std[0] = 150;
    }
}

void make(Window& w, Change change) {
    switch (change) {
        case Change::cascade_bridling: switch_to_cascade(w); break;
        case Change::back_to_standard_bridling: switch_to_standard(w); break;
        case Change::counts_dialog_ok: w.choose_counts("5", "5"); break;
        case Change::key_in_a_bridle_field: w.type("B_length[2]", "1"); break;
        case Change::key_in_the_handle: w.type("handle[0]", "3"); break;
    }
}

void repaint(Window& w, Repaint repaint) {
    switch (repaint) {
        case Repaint::hide_and_show:
            w->hide();
            w->show();
            break;
        case Repaint::minimise_and_restore:
            w->showMinimized();
            QCoreApplication::processEvents();
            w->showNormal();
            break;
        case Repaint::resize_by_the_window_system: {
            // As the window manager does it: the window's surface first, the widget after it.
            const QSize larger = w->size() + QSize(40, 30);
            w->windowHandle()->resize(larger);
            QTRY_COMPARE(w->size(), larger);
            break;
        }
    }
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
}

}  // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Repaint)

class RedrawTest : public QObject {
    Q_OBJECT
private slots:
    void a_click_on_the_drawing_redraws_it();
    void a_repaint_of_the_window_redraws_it_data();
    void a_repaint_of_the_window_redraws_it();
    void a_change_inside_the_window_redraws_only_where_it_says_data();
    void a_change_inside_the_window_redraws_only_where_it_says();
};

void RedrawTest::a_click_on_the_drawing_redraws_it() {
    Window w;
    // A length changed behind the window's back in cascade bridling, the focus on the option
    // button, whose leaving commits nothing: only the click itself can redraw.
    auto* cascade = w->findChild<QRadioButton*>("bridling_Option[1]");
    QTest::mouseClick(cascade, Qt::LeftButton);
    QVERIFY(cascade->hasFocus());
    change_behind_the_windows_back(w);
    const auto before = picture(w);
    const QString upper_length = w.text("A_length[0]");

    QTest::mouseClick(w->plot(), Qt::LeftButton);
    // The cascade lines and the upper lengths.
    QVERIFY(picture(w) != before);
    QVERIFY(w.text("A_length[0]") != upper_length);
    QVERIFY(!w.field("A_length[0]")->isEnabled());

    // The same with a box ticked behind the window's back, the focus on a check box.
    w->calculator().kite().form.check({hxr4c::CheckName::Check_show_C}).value = 1;
    QCheckBox* lines = w.check("show_lines");
    lines->setFocus(Qt::TabFocusReason);
    QVERIFY(!shown(w.label("C_profile")));
    QTest::mouseClick(w->plot(), Qt::LeftButton);
    QVERIFY(shown(w.label("C_profile")));
    QVERIFY(w.check("Check_show_C")->isChecked());
}

void RedrawTest::a_repaint_of_the_window_redraws_it_data() {
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<Repaint>("means");
    const std::pair<const char*, Repaint> repaints[] = {
        {"hidden and shown", Repaint::hide_and_show},
        {"minimised and restored", Repaint::minimise_and_restore},
        {"resized by the window system", Repaint::resize_by_the_window_system},
    };
    for (const auto& [name, means] : repaints) {
        QTest::addRow("standard bridling, %s", name) << false << means;
        QTest::addRow("cascade bridling, %s", name) << true << means;
    }
}

void RedrawTest::a_repaint_of_the_window_redraws_it() {
    QFETCH(bool, cascade);
    QFETCH(Repaint, means);
    Window w;
    if (cascade) {
        switch_to_cascade(w);
    }
    change_behind_the_windows_back(w);
    const Drawn changed = drawn(w);

    repaint(w, means);
    const Drawn once = drawn(w);
    QVERIFY(once.picture != changed.picture);
    if (cascade) {
        // The upper lengths in the locked bridle fields.
        QVERIFY(once.form.field({hxr4c::FieldName::A_length, 0}) !=
                changed.form.field({hxr4c::FieldName::A_length, 0}));
        QVERIFY(!w.field("A_length[0]")->isEnabled());
    }
    const QStringList differences = w.differences_from_form();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));

    // With nothing changed, another repaint and a click on the drawing leave all as it is.
    repaint(w, means);
    QVERIFY(drawn(w) == once);
    QTest::mouseClick(w->plot(), Qt::LeftButton);
    QVERIFY(drawn(w) == once);
}

void RedrawTest::a_change_inside_the_window_redraws_only_where_it_says_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("redraws");
    // The switch to cascade bridling redraws, so its fields show the secondaries at once.
    QTest::newRow("switch to cascade bridling") << Change::cascade_bridling << true;
    // And so does the switch back, so that the cascade's junctions leave the drawing at once.
    QTest::newRow("switch back to standard bridling") << Change::back_to_standard_bridling << true;
    QTest::newRow("counts dialog OK") << Change::counts_dialog_ok << false;
    QTest::newRow("key typed in a bridle field") << Change::key_in_a_bridle_field << false;
    // The handle's commit ends with a redraw.
    QTest::newRow("key typed in the handle") << Change::key_in_the_handle << true;
}

void RedrawTest::a_change_inside_the_window_redraws_only_where_it_says() {
    QFETCH(Change, change);
    QFETCH(bool, redraws);
    Window w;
    const auto start = picture(w);
    if (change == Change::back_to_standard_bridling) {
        switch_to_cascade(w);
    }
    const auto before = picture(w);
    make(w, change);
    // Whatever the change shows is painted, by the window's own updates and at once.
    QCoreApplication::processEvents();
    w->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(picture(w) != before, redraws);
    if (change == Change::back_to_standard_bridling) {
        QVERIFY(picture(w) == start);
    }
    const QStringList differences = w.differences_from_form();
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
}

QTEST_MAIN(RedrawTest)
#include "redraw_test.moc"

// When the window recomputes and redraws the profiles: a click on the drawing, and a repaint of
// the window by the window system; a change made inside the window redraws only where its own
// handling says.

#include <QRadioButton>
#include <QTest>

#include "window/qt/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

bool shown(QWidget* widget) { return widget->isVisibleTo(widget->window()); }

// The drawing operations of the last redraw.
std::vector<hxr4c::DrawOp> picture(Window& w) { return w->calculator().picture().ops(); }

}  // namespace

class RedrawTest : public QObject {
    Q_OBJECT
private slots:
    void a_click_on_the_drawing_redraws_it();
};

void RedrawTest::a_click_on_the_drawing_redraws_it() {
    Window w;
    // The switch leaves the focus on the option button, whose leaving commits nothing: only the
    // click itself can redraw.
    auto* cascade = w->findChild<QRadioButton*>("bridling_Option[1]");
    QTest::mouseClick(cascade, Qt::LeftButton);
    QVERIFY(cascade->hasFocus());
    const auto standard = picture(w);
    const QString full_length = w.text("A_length[0]");

    QTest::mouseClick(w->plot(), Qt::LeftButton);
    // The cascade lines and the upper lengths of the pairs.
    QVERIFY(picture(w) != standard);
    QVERIFY(w.text("A_length[0]") != full_length);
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

QTEST_MAIN(RedrawTest)
#include "redraw_test.moc"

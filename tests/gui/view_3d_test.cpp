// View > 3D view driven as a user drives it: opened from the menu, the kite drawn from the front
// and symmetric, turned, moved and zoomed with the mouse, back to the front with the button,
// drawn again after each redraw, and a message instead of a picture when there is no model or no
// OpenGL. HXR4C_TEST_OPENGL says whether the display offers OpenGL (1 under Xvfb): a run where it
// is expected and missing fails.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include "gui/main_window/plot_widget.h"
#include "gui/view_3d/kite_image.h"
#include "gui/view_3d/kite_view.h"
#include "gui/view_3d/kite_view_window.h"
#include "window_fixture.h"

using hxr4c::KiteView;
using hxr4c::KiteViewWindow;
using hxr4c::test::Window;

namespace {

bool expect_opengl() { return qEnvironmentVariable("HXR4C_TEST_OPENGL") == "1"; }

// View > 3D view, from the keyboard as a user opens the menu: Alt+V, then its mnemonic.
void open_menu_entry(Window& w) {
    QTest::keyClick(w.window.get(), Qt::Key_V, Qt::AltModifier);
    QMenu* menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, 2000);
    QTest::keyClick(menu, Qt::Key_3);
    QTRY_VERIFY(w->view_3d() != nullptr && w->view_3d()->isVisible());
}

KiteViewWindow* open_view(Window& w) {
    open_menu_entry(w);
    return qobject_cast<KiteViewWindow*>(w->view_3d());
}

// Pixels that differ between the picture and its mirror image, as a share of all.
double asymmetry(const QImage& image) {
    const QImage mirrored = image.mirrored(true, false);
    qint64 differ = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            differ += image.pixel(x, y) != mirrored.pixel(x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(differ) / (image.width() * image.height());
}

// Pixels of the picture that are not the sky's colour.
int kite_pixels(const QImage& image) {
    const QRgb sky = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != sky ? 1 : 0;
        }
    }
    return count;
}

QImage picture(KiteViewWindow* window) {
    return window->view()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void drag(QWidget* widget, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(widget, button, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, button, {}, to);
}

void wheel(QWidget* widget, int notches) {
    const QPointF at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class View3dTest : public QObject {
    Q_OBJECT
private slots:
    void opens_from_the_view_menu_with_the_kite_from_the_front();
    void mouse_turns_moves_and_zooms_and_the_button_returns_to_the_front();
    void follows_every_redraw();
    void colours_the_canopy_by_bridle();
    void a_kite_without_a_model_gets_a_message();
    void without_opengl_says_so_instead_of_a_black_area();
    void renders_the_front_view_offscreen();
    void escape_closes_it();
};

void View3dTest::opens_from_the_view_menu_with_the_kite_from_the_front() {
    if (!expect_opengl()) {
        QSKIP("no OpenGL expected on this display");
    }
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr);
    QVERIFY2(window->view() != nullptr && window->message().isEmpty(),
             qPrintable(window->message()));
    const QImage front = picture(window);
    // The kite fills a good part of the picture, yellow panel in the middle.
    QVERIFY(kite_pixels(front) > front.width() * front.height() / 20);
    const QColor middle = front.pixelColor(front.width() / 2, front.height() / 4);
    QVERIFY2(middle.red() > 150 && middle.green() > 150 && middle.blue() < 80,
             qPrintable(middle.name()));
    QVERIFY2(asymmetry(front) < 0.02, qPrintable(QString::number(asymmetry(front))));
}

void View3dTest::mouse_turns_moves_and_zooms_and_the_button_returns_to_the_front() {
    if (!expect_opengl()) {
        QSKIP("no OpenGL expected on this display");
    }
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr && window->view() != nullptr);
    KiteView* view = window->view();
    const QImage front = picture(window);
    const QPoint middle = view->rect().center();

    drag(view, Qt::LeftButton, middle, middle + QPoint(80, 30));
    QVERIFY(view->camera().yaw_deg() != 0);
    QVERIFY(view->camera().pitch_deg() != 0);
    const QImage turned = picture(window);
    QVERIFY(turned != front);
    QVERIFY2(asymmetry(turned) > 0.02, qPrintable(QString::number(asymmetry(turned))));

    const QImage before_move = turned;
    drag(view, Qt::RightButton, middle, middle + QPoint(-60, 0));
    QVERIFY(picture(window) != before_move);

    const double distance = view->camera().distance_m();
    wheel(view, 2);
    QVERIFY(view->camera().distance_m() < distance);
    const int closer = kite_pixels(picture(window));
    wheel(view, -4);
    QVERIFY(kite_pixels(picture(window)) < closer);

    auto* button = window->findChild<QPushButton*>("front_view");
    QVERIFY(button != nullptr && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(picture(window), front);

    // A screen reader presses the same button through its accessible interface.
    drag(view, Qt::LeftButton, middle, middle + QPoint(-50, 20));
    QVERIFY(picture(window) != front);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face != nullptr && face->actionInterface() != nullptr);
    QCOMPARE(face->text(QAccessible::Name), QString("Front view"));
    // The press animates the button, then clicks it.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(picture(window) == front);
}

void View3dTest::colours_the_canopy_by_bridle() {
    if (!expect_opengl()) {
        QSKIP("no OpenGL expected on this display");
    }
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr && window->view() != nullptr);
    const QImage finishes = picture(window);
    auto* by_bridle = window->findChild<QCheckBox*>("colour_by_bridle");
    QVERIFY(by_bridle != nullptr);
    QTest::mouseClick(by_bridle, Qt::LeftButton);
    QTRY_VERIFY(picture(window) != finishes);
    // A colour for each bridle's part, the same on both sides.
    const QImage coloured = picture(window);
    QSet<QRgb> colours;
    for (int y = 0; y < coloured.height(); y += 2) {
        for (int x = 0; x < coloured.width(); x += 2) {
            colours.insert(coloured.pixel(x, y));
        }
    }
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
    QVERIFY2(asymmetry(coloured) < 0.05, qPrintable(QString::number(asymmetry(coloured))));
    QTest::mouseClick(by_bridle, Qt::LeftButton);
    QTRY_COMPARE(picture(window), finishes);
}

void View3dTest::follows_every_redraw() {
    if (!expect_opengl()) {
        QSKIP("no OpenGL expected on this display");
    }
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr && window->view() != nullptr);
    const int size_138 = kite_pixels(picture(window));
    // A larger kite, typed into A: the view shows it once the field is left.
    w.type("A", "180");
    w.tab();
    QTRY_VERIFY(kite_pixels(picture(window)) > size_138 * 5 / 4);
    // Cascade bridling redraws with its own lines.
    const QImage standard = picture(window);
    QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
    QTest::mouseClick(w->plot(), Qt::LeftButton);
    QTRY_VERIFY(picture(window) != standard);
    QVERIFY(asymmetry(picture(window)) < 0.02);
}

void View3dTest::a_kite_without_a_model_gets_a_message() {
    if (!expect_opengl()) {
        QSKIP("no OpenGL expected on this display");
    }
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr);
    // Cascade bridling with the C bridles squeezed to the smallest spacing: the wing tip lies
    // ahead of the first C bridle.
    QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
    w.type("C_C", "1");
    w.tab();
    QVERIFY2(window->message().startsWith("There is no 3D model for this kite: "),
             qPrintable(window->message()));
    // Back to the built-in spacing, the kite is drawn again.
    w.type("C_C", "19");
    w.tab();
    QVERIFY2(window->message().isEmpty(), qPrintable(window->message()));
}

void View3dTest::without_opengl_says_so_instead_of_a_black_area() {
    if (expect_opengl()) {
        QVERIFY(hxr4c::opengl_available());
        QSKIP("this display offers OpenGL");
    }
    QVERIFY(!hxr4c::opengl_available());
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr);
    QVERIFY(window->view() == nullptr);
    QVERIFY2(window->message().startsWith("The 3D view needs OpenGL"),
             qPrintable(window->message()));
    QVERIFY(!window->findChild<QPushButton*>("front_view")->isEnabled());
    QVERIFY(!hxr4c::render_kite_front({}, {64, 64}).has_value());
}

void View3dTest::renders_the_front_view_offscreen() {
    if (!expect_opengl()) {
        QSKIP("no OpenGL expected on this display");
    }
    Window w;
    const auto image = hxr4c::render_kite_front(
        hxr4c::kite_mesh(w->calculator().kite(), w->calculator().results()), {400, 300});
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), QSize(400, 300));
    QVERIFY(kite_pixels(*image) > 400 * 300 / 20);
    QVERIFY2(asymmetry(*image) < 0.02, qPrintable(QString::number(asymmetry(*image))));
}

// With OpenGL or without, Escape closes the window as it closes a dialog.
void View3dTest::escape_closes_it() {
    Window w;
    KiteViewWindow* window = open_view(w);
    QVERIFY(window != nullptr);
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(w->isVisible());
}

QTEST_MAIN(View3dTest)
#include "view_3d_test.moc"

// The main window's layout as a builder meets it, measured on the painted window: the drawing
// keeps the profile's shape.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "window/qt/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

// Lets every pending layout request and paint run.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

QImage painted(QWidget* widget, const QRect& area = {}) {
    return widget->grab(area.isNull() ? widget->rect() : area)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void the_drawing_keeps_the_profile_shape_data();
    void the_drawing_keeps_the_profile_shape();
};

void LayoutTest::the_drawing_keeps_the_profile_shape_data() {
    QTest::addColumn<double>("wider");
    QTest::addColumn<double>("taller");
    QTest::newRow("start-up size") << 1.0 << 1.0;
    QTest::newRow("maximised on a laptop") << 1.75 << 1.1;
    QTest::newRow("taller only") << 1.0 << 1.5;
}

void LayoutTest::the_drawing_keeps_the_profile_shape() {
    QFETCH(double, wider);
    QFETCH(double, taller);
    Window w;
    w->resize(static_cast<int>(w->width() * wider), static_cast<int>(w->height() * taller));
    settle();

    // The bridle lines of row A, the thin lines the start-up picture ends with, span the whole
    // profile from the bridle point to the canopy: their extent in centimetres...
    const auto& ops = w->calculator().picture().ops();
    const auto thin = std::find(ops.rbegin(), ops.rend(), hxr4c::DrawOp{hxr4c::LineWidthOp{1}});
    QVERIFY(thin != ops.rend());
    double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
    hxr4c::Rgb colour{};
    for (auto op = ops.rbegin(); op != thin; ++op) {
        const auto& line = std::get<hxr4c::LineOp>(*op);
        colour = line.color;
        left = std::min({left, line.x1, line.x2});
        right = std::max({right, line.x1, line.x2});
        bottom = std::min({bottom, line.y1, line.y2});
        top = std::max({top, line.y1, line.y2});
    }
    // ...and in pixels, where the lines' colour, more or less mixed with the white around it,
    // makes up at least half of a pixel.
    const QImage image = painted(w->plot());
    const QColor ink(colour.r, colour.g, colour.b);
    const auto is_line = [&ink](const QColor& pixel) {
        const double ink_r = 255 - ink.red(), ink_g = 255 - ink.green(), ink_b = 255 - ink.blue();
        const double r = 255 - pixel.red(), g = 255 - pixel.green(), b = 255 - pixel.blue();
        const double share =
            (r * ink_r + g * ink_g + b * ink_b) / (ink_r * ink_r + ink_g * ink_g + ink_b * ink_b);
        const double off =
            std::abs(r - share * ink_r) + std::abs(g - share * ink_g) + std::abs(b - share * ink_b);
        return share >= 0.5 && off <= 40;
    };
    QRect lines;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (is_line(image.pixelColor(x, y))) {
                lines |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(lines.width() > 100 && lines.height() > 100);
    // One scale for both axes draws the lines' width and height to within two pixels each.
    const double across = lines.width() - 1;
    const double up = lines.height() - 1;
    const double per_cm = (across + up) / ((right - left) + (top - bottom));
    QVERIFY2(std::abs(across - per_cm * (right - left)) <= 2 &&
                 std::abs(up - per_cm * (top - bottom)) <= 2,
             qPrintable(QStringLiteral("%1 pixels a cm across, %2 up")
                            .arg(across / (right - left))
                            .arg(up / (top - bottom))));

    // The logical rectangle fills the drawing's square-ish surface along its taller side, and its
    // centre lies at the centre of the room between the captions, whatever the window's size.
    const auto scale = std::find_if(ops.rbegin(), ops.rend(), [](const hxr4c::DrawOp& op) {
        return std::holds_alternative<hxr4c::ScaleOp>(op);
    });
    QVERIFY(scale != ops.rend());
    const auto& logical = std::get<hxr4c::ScaleOp>(*scale);
    const QRect room = w->findChild<QWidget*>("plot_drawing")->geometry();
    const QSize surface = hxr4c::kPlotSurfacePixels;
    const double surface_height =
        std::min(room.width() * surface.height() / double(surface.width()),
                 static_cast<double>(room.height()));
    QVERIFY2(std::abs(per_cm * (logical.top - logical.bottom) - surface_height) <= 3,
             qPrintable(QString::number(per_cm * (logical.top - logical.bottom))));
    const double centre_x = lines.left() + ((logical.left + logical.right) / 2 - left) * per_cm;
    const double centre_y = lines.top() + (top - (logical.top + logical.bottom) / 2) * per_cm;
    QVERIFY2(std::abs(centre_x - (room.left() + room.width() / 2.0)) <= 2,
             qPrintable(QString::number(centre_x)));
    QVERIFY2(std::abs(centre_y - (room.top() + room.height() / 2.0)) <= 2,
             qPrintable(QString::number(centre_y)));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"

// The main window's layout as a builder on a laptop meets it, measured on the painted window: it
// fits the screen, nothing moves when controls come and go, a larger window grows in proportion
// with no grey band, the drawing keeps the profile's shape, captions stand apart from their fields
// and locked fields look locked yet stay legible.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "gui/dialogs/bridles_dialog.h"
#include "gui/main_window/plot_widget.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

const QColor kWindowGrey(224, 224, 224);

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

QRect in_window(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

void click_option(const Window& w, int entry) {
    auto* option =
        w.window->findChild<QRadioButton*>(QStringLiteral("bridling_Option[%1]").arg(entry));
    QTest::mouseClick(option, Qt::LeftButton);
    settle();
}

// The relative luminance of a colour on the screen, and the contrast of two colours, as the web's
// accessibility guidelines measure them (4.5 or more is comfortable reading for small text).
double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the image holds a patch of window grey at least `thickness` pixels across both ways: a
// band where no region paints. The gutters between the regions are thinner.
bool has_grey_band(const QImage& image, int thickness) {
    std::vector<int> tall(static_cast<size_t>(image.width()), 0);
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        std::vector<bool> wide(static_cast<size_t>(image.width()), false);
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixelColor(x, y) == kWindowGrey ? run + 1 : 0;
            if (run >= thickness) {
                std::fill(wide.begin() + (x - thickness + 1), wide.begin() + x + 1, true);
            }
        }
        for (size_t x = 0; x < wide.size(); ++x) {
            tall[x] = wide[x] ? tall[x] + 1 : 0;
            if (tall[x] >= thickness) {
                return true;
            }
        }
    }
    return false;
}

// Where every entry field stands in the window.
std::map<QString, QRect> field_places(const Window& w) {
    std::map<QString, QRect> places;
    for (const hxr4c::NumberField* field : w.window->findChildren<hxr4c::NumberField*>()) {
        places[field->objectName()] = in_window(field);
    }
    return places;
}

// The first field whose place differs between the two, or nothing.
QString first_moved(const std::map<QString, QRect>& now, const std::map<QString, QRect>& then) {
    for (const auto& [name, place] : then) {
        if (now.at(name) != place) {
            return name;
        }
    }
    return {};
}

constexpr const char* kRegions[] = {"bridle_table", "mode_block", "plot", "Image1", "Image2"};

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void the_start_up_window_fits_a_laptop_screen_with_its_frame();
    void a_small_screen_reaches_every_control_by_scrolling_data();
    void a_small_screen_reaches_every_control_by_scrolling();
    void fields_show_their_digits_whole_data();
    void fields_show_their_digits_whole();
    void every_control_is_whole_inside_the_window_data();
    void every_control_is_whole_inside_the_window();
    void controls_coming_and_going_move_nothing();
    void a_larger_window_grows_in_proportion_with_no_grey_band_data();
    void a_larger_window_grows_in_proportion_with_no_grey_band();
    void the_drawing_keeps_the_profile_shape_data();
    void the_drawing_keeps_the_profile_shape();
    void captions_stand_apart_from_their_fields_data();
    void captions_stand_apart_from_their_fields();
    void locked_fields_look_locked_and_stay_legible_data();
    void locked_fields_look_locked_and_stay_legible();
};

void LayoutTest::the_start_up_window_fits_a_laptop_screen_with_its_frame() {
    Window w;
    settle();
    // A 1366 x 768 screen less a desktop panel, and what a window manager's title bar and borders
    // typically take; the offscreen platform draws no frame of its own.
    const QSize screen_less_panel(1366, 740);
    const QSize typical_frame(16, 40);
    const QSize outer = w->size() + typical_frame;
    QVERIFY2(
        outer.width() <= screen_less_panel.width() && outer.height() <= screen_less_panel.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height())));
    // It opens at the size its layout asks for; a smaller screen scrolls it.
    QCOMPARE(w->size(), w->sizeHint());
    QVERIFY(!w->findChild<QScrollArea*>("region_scroll")->verticalScrollBar()->isVisible());
}

void LayoutTest::a_small_screen_reaches_every_control_by_scrolling_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("mode");
    QTest::newRow("1280 x 720, standard bridling") << QSize(1280, 720) << 0;
    QTest::newRow("1024 x 600, standard bridling") << QSize(1024, 600) << 0;
    QTest::newRow("1024 x 600, cascade bridling") << QSize(1024, 600) << 1;
}

void LayoutTest::a_small_screen_reaches_every_control_by_scrolling() {
    QFETCH(QSize, screen);
    QFETCH(int, mode);
    Window w;
    click_option(w, mode);
    // Maximised, less the title bar and borders a window manager adds.
    w->resize(screen - QSize(16, 40));
    settle();
    auto* scroll = w->findChild<QScrollArea*>("region_scroll");
    QVERIFY(scroll != nullptr);
    // Shorter than the regions, the window scrolls them.
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, w->height() < w->sizeHint().height());
    int reached = 0;
    for (QWidget* control : scroll->widget()->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !control->isVisibleTo(w.window.get())) {
            continue;
        }
        scroll->ensureWidgetVisible(control, 0, 0);
        settle();
        const QRect place(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(scroll->viewport()->rect().contains(place) ||
                     place.height() > scroll->viewport()->height() ||
                     place.width() > scroll->viewport()->width(),
                 qPrintable(name + " cannot be scrolled into sight"));
        ++reached;
    }
    QVERIFY(reached > 100);
    QVERIFY(w->width() <= screen.width() && w->height() <= screen.height());
}

void LayoutTest::fields_show_their_digits_whole_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("Windows") << "Windows";
}

// Under a style with a thicker frame, and with a master size typed a digit too long, each field
// still has room for its whole text inside its frame.
void LayoutTest::fields_show_their_digits_whole() {
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    QStyle* chosen = QStyleFactory::create(style);
    QVERIFY(chosen != nullptr);
    QApplication::setStyle(chosen);
    Window w;
    w.type("A", "13800");
    w.tab();
    QCOMPARE(w.text("A"), QString("13800.00"));
    // A field, the box it shares with its caption, then the picture: one layout pass each.
    for (int pass = 0; pass < 3; ++pass) {
        settle();
    }
    int checked = 0;
    for (const hxr4c::NumberField* field : w.window->findChildren<hxr4c::NumberField*>()) {
        if (!field->isVisibleTo(w.window.get())) {
            continue;
        }
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth =
            field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect inside =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        // QLineEdit keeps 2 pixels free on each side of its text.
        const int room =
            inside.width() - 4 - field->textMargins().left() - field->textMargins().right();
        const int needed = field->fontMetrics().horizontalAdvance(field->text());
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                .arg(field->objectName(), field->text())
                                                .arg(needed)
                                                .arg(room)));
        ++checked;
    }
    QVERIFY(checked > 20);
    QApplication::setStyle(QStyleFactory::create(before));
}

void LayoutTest::every_control_is_whole_inside_the_window_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("standard bridling") << 0;
    QTest::newRow("cascade bridling") << 1;
}

void LayoutTest::every_control_is_whole_inside_the_window() {
    QFETCH(int, mode);
    Window w;
    click_option(w, mode);
    int seen = 0;
    for (QWidget* control : w->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !control->isVisibleTo(w.window.get())) {
            continue;
        }
        ++seen;
        // Each parent up to the window holds it whole, so no edge of it is cut off.
        for (const QWidget* inner = control; inner != w.window.get();
             inner = inner->parentWidget()) {
            const QWidget* outer = inner->parentWidget();
            const QRect place(control->mapTo(outer, QPoint(0, 0)), control->size());
            QVERIFY2(outer->rect().contains(place),
                     qPrintable(name + " sticks out of " + outer->objectName()));
        }
        // Nor is it squeezed below the room its text needs.
        const QSize least = control->minimumSizeHint();
        QVERIFY2(control->width() >= least.width() && control->height() >= least.height(),
                 qPrintable(name + " is squeezed"));
    }
    QVERIFY(seen > 100);
}

void LayoutTest::controls_coming_and_going_move_nothing() {
    Window w;
    settle();
    const QSize size = w->size();
    const std::map<QString, QRect> places = field_places(w);
    // The primaries' width is that of every other field.
    QCOMPARE(places.at("A_pri").size(), places.at("A_length[0]").size());

    click_option(w, hxr4c::kCascadeBridling);
    QCOMPARE(w->size(), size);
    QCOMPARE(first_moved(field_places(w), places), QString());
    click_option(w, hxr4c::kStandardBridling);
    QCOMPARE(w->size(), size);
    QCOMPARE(first_moved(field_places(w), places), QString());

    // Fewer B bridles and more C bridles hide and show whole lines of the table.
    w.action("bridles_options")->trigger();
    auto* dialog = qobject_cast<hxr4c::BridlesDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    dialog->findChild<QComboBox*>("C_bridles")->setCurrentText("8");
    dialog->findChild<QComboBox*>("B_bridles")->setCurrentText("4");
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    settle();
    QVERIFY(!w.field("B_length[5]")->isVisible());
    QCOMPARE(w->size(), size);
    QCOMPARE(first_moved(field_places(w), places), QString());
}

void LayoutTest::a_larger_window_grows_in_proportion_with_no_grey_band_data() {
    QTest::addColumn<double>("wider");
    QTest::addColumn<double>("taller");
    QTest::newRow("start-up size") << 1.0 << 1.0;
    QTest::newRow("larger both ways") << 1.5 << 1.5;
    QTest::newRow("maximised on a laptop") << 1.75 << 1.1;
    QTest::newRow("taller only") << 1.0 << 1.4;
}

void LayoutTest::a_larger_window_grows_in_proportion_with_no_grey_band() {
    QFETCH(double, wider);
    QFETCH(double, taller);
    Window w;
    settle();
    QWidget* central = w->centralWidget();
    std::map<QString, QRect> start;
    for (const char* region : kRegions) {
        start[region] = in_window(w->findChild<QWidget*>(region));
    }
    w->resize(static_cast<int>(w->width() * wider), static_cast<int>(w->height() * taller));
    settle();
    std::map<QString, QRect> now;
    for (const char* region : kRegions) {
        now[region] = in_window(w->findChild<QWidget*>(region));
    }
    QVERIFY(!has_grey_band(painted(central), 10));

    // The two columns and the two rows keep their shares of the room.
    const auto left_share = [](const std::map<QString, QRect>& r) {
        const double left = r.at("Image1").width();
        return left / (left + r.at("Image2").width());
    };
    const auto top_share = [](const std::map<QString, QRect>& r) {
        const double top = r.at("plot").height();
        return top / (top + r.at("Image2").height());
    };
    QVERIFY2(
        std::abs(left_share(now) - left_share(start)) < 0.01,
        qPrintable(QString::number(left_share(now)) + " / " + QString::number(left_share(start))));
    QVERIFY2(
        std::abs(top_share(now) - top_share(start)) < 0.01,
        qPrintable(QString::number(top_share(now)) + " / " + QString::number(top_share(start))));
    // The regions still line up: table over mode block, the drawing beside both, a picture under
    // each column.
    QCOMPARE(now["bridle_table"].width(), now["Image1"].width());
    QCOMPARE(now["plot"].width(), now["Image2"].width());
    QCOMPARE(now["plot"].top(), now["bridle_table"].top());
    QCOMPARE(now["plot"].bottom(), now["mode_block"].bottom());
}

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

void LayoutTest::captions_stand_apart_from_their_fields_data() {
    QTest::addColumn<QString>("field");
    for (const char* field :
         {"handle[0]", "A_length[9]", "B_B", "A", "B", "K", "surface", "AoA", "Thickness"}) {
        QTest::newRow(field) << field;
    }
}

void LayoutTest::captions_stand_apart_from_their_fields() {
    QFETCH(QString, field);
    Window w;
    settle();
    const hxr4c::NumberField* entry = w.field(qPrintable(field));
    const auto labels = w->findChildren<QLabel*>();
    const auto caption = std::find_if(labels.begin(), labels.end(),
                                      [entry](const QLabel* l) { return l->buddy() == entry; });
    QVERIFY(caption != labels.end());
    const QRect place = in_window(*caption);
    QVERIFY(place.right() < in_window(entry).left());
    // The caption's last stroke, found on the painted window.
    const QImage image = painted(w.window.get(), place);
    int ink = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (luminance(image.pixelColor(x, y)) < 0.4) {
                ink = x;
            }
        }
    }
    QVERIFY(ink >= 0);
    const int gap = in_window(entry).left() - (place.left() + ink + 1);
    QVERIFY2(gap >= 3, qPrintable(QStringLiteral("%1 pixels").arg(gap)));
}

void LayoutTest::locked_fields_look_locked_and_stay_legible_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"A", "handle[0]", "A_length[0]", "B_length[5]", "C_length[3]"}) {
        QTest::newRow(field) << field;
    }
}

void LayoutTest::locked_fields_look_locked_and_stay_legible() {
    QFETCH(QString, field);
    Window w;
    settle();
    hxr4c::NumberField* entry = w.field(qPrintable(field));
    // The background beside the number, right of its last digit.
    const auto background = [](QWidget* widget) {
        const QImage image = painted(widget);
        return image.pixelColor(image.width() - 4, image.height() / 2);
    };
    const QColor editable = background(entry);
    click_option(w, hxr4c::kCascadeBridling);
    QVERIFY(!entry->isEnabled());
    const QColor locked = background(entry);
    // Locked, it looks as the outputs do, and not as it did while it could be typed in.
    QCOMPARE(locked, background(w.field("A_A")));
    QVERIFY(locked != editable);
    // Its number reads as well as an output's.
    const QImage image = painted(entry);
    QColor darkest = locked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 2; ++x) {
            if (luminance(image.pixelColor(x, y)) < luminance(darkest)) {
                darkest = image.pixelColor(x, y);
            }
        }
    }
    QVERIFY2(contrast(darkest, locked) >= 4.5,
             qPrintable(QString::number(contrast(darkest, locked))));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"

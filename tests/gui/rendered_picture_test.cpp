// The window's pictures and icon drawn from the images the build renders from their SVGs: every
// image there at its scale's size, the covering scale chosen for the size shown, a picture near
// its own size drawn pixel for pixel, and the shown window's pictures drawn from the covering
// image.

#include <QImage>
#include <QTest>

#include "gui/main_window/rendered_picture.h"
#include "window_fixture.h"

using hxr4c::covering_scale;
using hxr4c::kRenderedScales;
using hxr4c::RenderedPicture;

class RenderedPictureTest : public QObject {
    Q_OBJECT
private slots:
    void every_image_is_rendered_at_its_scale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1") << ":/hxr4c/Image1" << QSize(396, 209);
        QTest::newRow("Image2") << ":/hxr4c/Image2" << QSize(330, 210);
        QTest::newRow("extra_dart") << ":/hxr4c/extra_dart" << QSize(47, 43);
        QTest::newRow("icon") << "icon" << QSize(32, 32);
    }
    void every_image_is_rendered_at_its_scale() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        for (const double scale : kRenderedScales) {
            const QString file = name == QStringLiteral("icon")
                                     ? hxr4c::rendered_icon_image(scale)
                                     : hxr4c::rendered_image(name, scale);
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file));
            QCOMPARE(image.size(), (QSizeF(size) * scale).toSize());
            if (name != QStringLiteral("icon")) {
                // Kept and painted a byte a pixel.
                QCOMPARE(image.format(), QImage::Format_Indexed8);
            }
        }
    }

    void the_smallest_covering_scale_is_chosen_data() {
        QTest::addColumn<double>("device_width");
        QTest::addColumn<double>("scale");
        QTest::newRow("smaller than scale 1") << 200.0 << 1.0;
        QTest::newRow("scale 1 exactly") << 396.0 << 1.0;
        QTest::newRow("2 % over") << 404.0 << 1.0;
        QTest::newRow("more than 2 % over") << 405.0 << 1.5;
        QTest::newRow("scale 2") << 792.0 << 2.0;
        QTest::newRow("between 2 and 3") << 1000.0 << 3.0;
        QTest::newRow("beyond the largest") << 5000.0 << 4.0;
    }
    void the_smallest_covering_scale_is_chosen() {
        QFETCH(double, device_width);
        QFETCH(double, scale);
        QCOMPARE(kRenderedScales.at(covering_scale(396, device_width)), scale);
    }

    void a_picture_near_its_own_size_is_drawn_pixel_for_pixel() {
        // 1 % larger than the picture: the scale-1 image covers it, drawn unscaled and centred.
        RenderedPicture picture(":/hxr4c/Image1", QSizeF(396, 209));
        picture.resize(400, 212);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.drawn_scale(), 1.0);
        const QImage source = QImage(hxr4c::rendered_image(":/hxr4c/Image1", 1.0))
                                  .convertToFormat(QImage::Format_RGB32);
        const QPointF corner = picture.picture_layout()->picture_rect().center() -
                               QPointF(source.width(), source.height()) / 2;
        const QPoint at(qRound(corner.x()), qRound(corner.y()));
        // Every row of every strip, and nothing shifted.
        QCOMPARE(shown.copy(QRect(at, source.size())), source);
    }

    void the_shown_pictures_are_drawn_from_the_covering_image() {
        hxr4c::test::Window w;
        for (const char* name : {"Image1", "Image2", "extra_dart"}) {
            auto* picture = w->findChild<RenderedPicture*>(name);
            QVERIFY2(picture != nullptr, name);
            QTRY_VERIFY2(picture->drawn_scale() > 0, name);
            const QRectF shown = picture->picture_layout()->picture_rect().isEmpty()
                                     ? QRectF(picture->rect())
                                     : picture->picture_layout()->picture_rect();
            const std::size_t covering = covering_scale(
                picture->picture_size().width(), shown.width() * picture->devicePixelRatioF());
            QCOMPARE(picture->drawn_scale(), kRenderedScales.at(covering));
        }
        // The icon comes once the window has been painted.
        QTRY_VERIFY(w->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(w->windowIcon().availableSizes().contains(QSize(128, 128)));
    }
};

QTEST_MAIN(RenderedPictureTest)
#include "rendered_picture_test.moc"

// Renders one of the program's SVG drawings as a PNG of the given size: the icon for desktops and
// software centres that want pixel icons beside the scalable one, and the window's pictures and
// icon at the scales a screen asks for, so that the window's start parses no SVG.
//
// Usage: hxr4c_render_icon [--opaque] DRAWING.svg SIZE|WIDTHxHEIGHT OUT.png
//        hxr4c_render_icon --to-bmp PALETTE.png OUT.bmp
//
// --opaque renders on white into an image without an alpha channel: the window draws its pictures
// on white anyway, and such an image is painted as it is decoded, with no converted copy.
//
// --to-bmp copies a picture brought down to a palette into an 8-bit BMP, a byte a pixel as the
// window keeps it: stored in the program's resources (which compress it) it is read by copying
// rows, where a PNG takes the window's start two milliseconds of inflating and unfiltering.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int palette_to_bmp(const char* from, const char* to) {
    const QImage image(QString::fromLocal8Bit(from));
    if (image.format() != QImage::Format_Indexed8) {
        std::fprintf(stderr, "hxr4c_render_icon: %s is not an image of 256 colours\n", from);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(to), "BMP")) {
        std::fprintf(stderr, "hxr4c_render_icon: cannot write %s\n", to);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--to-bmp") {
        return palette_to_bmp(argv[2], argv[3]);
    }
    const bool opaque = argc == 5 && QByteArray(argv[1]) == "--opaque";
    if (argc != 4 && !opaque) {
        std::fprintf(stderr,
                     "usage: hxr4c_render_icon [--opaque] DRAWING.svg SIZE|WIDTHxHEIGHT OUT.png\n"
                     "       hxr4c_render_icon --to-bmp PALETTE.png OUT.bmp\n");
        return 2;
    }
    // The three arguments after the option.
    char** const words = argv + (opaque ? 1 : 0);
    // The pictures' dimension captions are text, which needs an application and its fonts; no
    // display is needed to paint on an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(words[1]));
    const QList<QByteArray> sides = QByteArray(words[2]).split('x');
    bool number = sides.size() <= 2;
    const int width = sides.front().toInt(&number);
    bool height_number = true;
    const int height = sides.size() == 2 ? sides.back().toInt(&height_number) : width;
    if (!svg.isValid() || !number || !height_number || width <= 0 || height <= 0) {
        std::fprintf(stderr, "hxr4c_render_icon: cannot render %s at %s px\n", words[1], words[2]);
        return 1;
    }
    QImage image(width, height,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(words[3]), "PNG")) {
        std::fprintf(stderr, "hxr4c_render_icon: cannot write %s\n", words[3]);
        return 1;
    }
    return 0;
}

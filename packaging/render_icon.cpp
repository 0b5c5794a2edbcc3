// Renders one of the program's SVG drawings as a PNG of the given size: the icon for desktops and
// software centres that want pixel icons beside the scalable one, and the window's pictures and
// icon at the scales a screen asks for, so that the window's start parses no SVG.
//
// Usage: hxr4c_render_icon [--opaque] DRAWING.svg SIZE|WIDTHxHEIGHT OUT.png
//
// --opaque renders on white into an image without an alpha channel: the window draws its pictures
// on white anyway, and such an image is painted as it is decoded, with no converted copy.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    const bool opaque = argc == 5 && QByteArray(argv[1]) == "--opaque";
    if (argc != 4 && !opaque) {
        std::fprintf(stderr,
                     "usage: hxr4c_render_icon [--opaque] DRAWING.svg SIZE|WIDTHxHEIGHT OUT.png\n");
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

// Renders one of the program's SVG drawings as a PNG of the given size: the icon for desktops and
// software centres that want pixel icons beside the scalable one, and the window's pictures and
// icon at the scales a screen asks for, so that the window's start parses no SVG.
//
// Usage: hxr4c_render_icon DRAWING.svg SIZE|WIDTHxHEIGHT OUT.png

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hxr4c_render_icon DRAWING.svg SIZE|WIDTHxHEIGHT OUT.png\n");
        return 2;
    }
    // The pictures' dimension captions are text, which needs an application and its fonts; no
    // display is needed to paint on an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const QList<QByteArray> sides = QByteArray(argv[2]).split('x');
    bool number = sides.size() <= 2;
    const int width = sides.front().toInt(&number);
    bool height_number = true;
    const int height = sides.size() == 2 ? sides.back().toInt(&height_number) : width;
    if (!svg.isValid() || !number || !height_number || width <= 0 || height <= 0) {
        std::fprintf(stderr, "hxr4c_render_icon: cannot render %s at %s px\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "hxr4c_render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

// Renders the program's SVG icon as a square PNG of the given size, for desktops and software
// centres that want pixel icons beside the scalable one.
//
// Usage: hxr4c_render_icon ICON.svg SIZE OUT.png

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hxr4c_render_icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    // No application object: painting shapes on an image needs no display, and the icon holds
    // no text.
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    bool number = false;
    const int size = QByteArray(argv[2]).toInt(&number);
    if (!svg.isValid() || !number || size <= 0) {
        std::fprintf(stderr, "hxr4c_render_icon: cannot render %s at %s px\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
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

#include "platform/render/picture_files.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>

#include "platform/render/profile_painting.h"

namespace hxr4c {

namespace {

std::optional<std::string> svg_file(const ProfilePicture& picture, int width) {
    // The view box keeps the drawing's proportions exactly; the size in pixels is rounded.
    const double aspect = drawing_aspect(picture.drawing).value_or(1.0);
    const QRectF box(0, 0, width, width / aspect);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(profile_picture_size(picture, width));
    svg.setViewBox(box);
    svg.setTitle(QStringLiteral("Kestrin Para Wing (model 4C) profiles"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return std::nullopt;
    }
    paint_profile_picture(painter, box, picture);
    if (!painter.end()) {
        return std::nullopt;
    }
    return buffer.data().toStdString();
}

std::optional<std::string> png_file(const ProfilePicture& picture, int width) {
    QImage image(profile_picture_size(picture, width), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_profile_picture(painter, QRectF(image.rect()), picture);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return buffer.data().toStdString();
}

}  // namespace

std::optional<std::string> profile_picture_file(const ProfilePicture& picture, PictureFormat format,
                                                int width) {
    // Text needs the fonts of a running QGuiApplication.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
    return format == PictureFormat::svg ? svg_file(picture, width) : png_file(picture, width);
}

}  // namespace hxr4c

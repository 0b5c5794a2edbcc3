#include "gui/main_window/rendered_picture.h"

#include <QImage>
#include <QPainter>
#include <utility>

namespace hxr4c {

QString rendered_image(const QString& name, double scale) {
    return QStringLiteral("%1@%2.png").arg(name, QString::number(scale));
}

namespace {

constexpr double kCoveringSlack = 1.02;

}  // namespace

std::size_t covering_scale(double width, double device_width) {
    for (std::size_t i = 0; i < kRenderedScales.size(); ++i) {
        // An image up to 2 % short of the width still covers it: drawn that little larger it
        // looks the same, and the next scale would take twice the memory and decoding.
        if (width * kRenderedScales.at(i) * kCoveringSlack + 0.5 >= device_width) {
            return i;
        }
    }
    return kRenderedScales.size() - 1;
}

QIcon rendered_icon() {
    QIcon icon;
    for (const double scale : kRenderedScales) {
        const int side = qRound(32 * scale);
        icon.addFile(rendered_image(QStringLiteral(":/hxr4c/icon"), scale), QSize(side, side));
    }
    return icon;
}

RenderedPicture::RenderedPicture(QString name, QSizeF size, QWidget* parent)
    : QWidget(parent),
      name_(std::move(name)),
      size_(size),
      layout_(new PictureLayout(size, this)) {}

void RenderedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The artwork's white runs on to the edges of the region, which a window of other
    // proportions than the picture's leaves beside it.
    painter.fillRect(rect(), Qt::white);
    const QRectF target =
        layout_->picture_rect().isEmpty() ? QRectF(rect()) : layout_->picture_rect();
    const std::size_t index = covering_scale(size_.width(), target.width() * devicePixelRatioF());
    if (decoded_index_ != index || decoded_.isNull()) {
        // Kept as decoded, a byte a pixel into the image's palette, and painted from there: a
        // pixmap would be a converted copy of four bytes a pixel. The scale shown before is let go.
        decoded_ = QImage(rendered_image(name_, kRenderedScales.at(index)));
        decoded_index_ = index;
    }
    const QImage& image = decoded_;
    drawn_scale_ = kRenderedScales.at(index);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, QRectF(image.rect()));
}

}  // namespace hxr4c

#include "gui/main_window/rendered_picture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

namespace hxr4c {

QString rendered_image(const QString& name, double scale) {
    return QStringLiteral("%1@%2.bmp").arg(name, QString::number(scale));
}

QString rendered_icon_image(double scale) {
    return QStringLiteral(":/hxr4c/icon@%1.png").arg(QString::number(scale));
}

namespace {

constexpr double kCoveringSlack = 1.02;
constexpr int kStripRows = 16;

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
        icon.addFile(rendered_icon_image(scale), QSize(side, side));
    }
    return icon;
}

namespace {

// The rendered image of `name` at kRenderedScales[index], read a byte a pixel, then kept in the
// window's own pixel format: Qt paints an image of 256 colours by converting every pixel on each
// paint, on threads it starts for it, where an image in the window's format is copied row by row.
QImage read_rendered(const QString& name, std::size_t index) {
    QImage image(rendered_image(name, kRenderedScales.at(index)));
    image.convertTo(QImage::Format_RGB32);
    return image;
}

}  // namespace

RenderedPicture::RenderedPicture(QString name, QSizeF size, QWidget* parent)
    : QWidget(parent), name_(std::move(name)), size_(size), layout_(new PictureLayout(size, this)) {
    // The picture is read while the window is being built, on a thread of its own, at the scale
    // it takes when shown at its own size, as it nearly always is: the first paint finds it
    // ready.
    ahead_index_ = covering_scale(size_.width(), size_.width() * devicePixelRatioF());
    ahead_ = std::async(std::launch::async, read_rendered, name_, ahead_index_);
}

RenderedPicture::~RenderedPicture() = default;

void RenderedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The artwork's white runs on to the edges of the region, which a window of other
    // proportions than the picture's leaves beside it.
    painter.fillRect(rect(), Qt::white);
    const QRectF target =
        layout_->picture_rect().isEmpty() ? QRectF(rect()) : layout_->picture_rect();
    const std::size_t index = covering_scale(size_.width(), target.width() * devicePixelRatioF());
    if (decoded_index_ != index || decoded_.isNull()) {
        // The scale shown before is let go.
        decoded_ =
            ahead_.valid() && ahead_index_ == index ? ahead_.get() : read_rendered(name_, index);
        ahead_ = {};
        decoded_index_ = index;
    }
    drawn_scale_ = kRenderedScales.at(index);
    // An image within the covering slack of the size shown is drawn pixel for pixel, centred:
    // smoothing it up by a pixel or two would cost a filtered pass over every pixel and show
    // nothing more. It is drawn in strips of a few rows: the fields over the picture cut its clip
    // into many spans, and Qt blends an image under so many on worker threads it starts for it,
    // which the paint would wait for.
    const double ratio = devicePixelRatioF();
    const QSizeF shown = target.size() * ratio;
    if (decoded_.width() <= shown.width() + 0.5 && decoded_.height() <= shown.height() + 0.5 &&
        decoded_.width() * kCoveringSlack + 0.5 >= shown.width() &&
        decoded_.height() * kCoveringSlack + 0.5 >= shown.height()) {
        if (decoded_.devicePixelRatio() != ratio) {
            decoded_.setDevicePixelRatio(ratio);
        }
        const QPointF corner =
            target.center() * ratio - QPointF(decoded_.width(), decoded_.height()) / 2;
        const QPointF origin(std::round(corner.x()), std::round(corner.y()));
        for (int row = 0; row < decoded_.height(); row += kStripRows) {
            const int rows = std::min(kStripRows, decoded_.height() - row);
            painter.drawImage((origin + QPointF(0, row)) / ratio, decoded_,
                              QRectF(0, row, decoded_.width(), rows));
        }
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, decoded_, QRectF(decoded_.rect()));
}

}  // namespace hxr4c

#include "gui/main_window/svg_picture.h"

#include <QPainter>

namespace hxr4c {

SvgPicture::SvgPicture(const QString& resource, QSizeF size, QWidget* parent)
    : QWidget(parent), renderer_(resource), layout_(new PictureLayout(size, this)) {
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The artwork's white runs on to the edges of the region, which a window of other
    // proportions than the picture's leaves beside it.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, layout_->picture_rect());
}

}  // namespace hxr4c

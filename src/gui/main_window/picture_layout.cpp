#include "gui/main_window/picture_layout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace hxr4c {

PictureLayout::PictureLayout(QSizeF picture_size, QWidget* parent)
    : QLayout(parent), picture_size_(picture_size) {
    setContentsMargins(0, 0, 0, 0);
}

void PictureLayout::add_widget(QWidget* widget, QRectF slot, Qt::Alignment alignment) {
    addChildWidget(widget);
    items_.push_back({std::make_unique<QWidgetItem>(widget), slot, alignment, false});
    invalidate();
}

void PictureLayout::add_scaled_widget(QWidget* widget, QRectF slot) {
    addChildWidget(widget);
    items_.push_back({std::make_unique<QWidgetItem>(widget), slot, Qt::AlignCenter, true});
    invalidate();
}

void PictureLayout::addItem(QLayoutItem* item) {
    // An item added without a slot goes in the top left corner at its own size.
    items_.push_back({std::unique_ptr<QLayoutItem>(item), QRectF(0, 0, 1, 1),
                      Qt::AlignLeft | Qt::AlignTop, false});
    minimum_scale_.reset();
}

QLayoutItem* PictureLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)].item.get() : nullptr;
}

QLayoutItem* PictureLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    // The caller takes the item over, as QLayout::takeAt promises.
    QLayoutItem* item = items_[static_cast<size_t>(index)].item.release();
    items_.erase(items_.begin() + index);
    minimum_scale_.reset();
    return item;
}

void PictureLayout::invalidate() {
    minimum_scale_.reset();
    QLayout::invalidate();
}

double PictureLayout::minimum_scale() const {
    if (minimum_scale_) {
        return *minimum_scale_;
    }
    double scale = 1.0;
    for (const Slot& slot : items_) {
        if (slot.scaled || slot.item->widget() == nullptr) {
            continue;
        }
        // Hidden widgets keep their room, so the picture does not jump when one is shown, nor
        // when a field's number grows a digit: it reaches out of its slot instead.
        const QSize hint = slot.item->widget()->minimumSizeHint();
        scale =
            std::max({scale, hint.width() / slot.slot.width(), hint.height() / slot.slot.height()});
    }
    minimum_scale_ = scale;
    return scale;
}

QSize PictureLayout::minimumSize() const {
    const double scale = minimum_scale();
    return {static_cast<int>(std::ceil(picture_size_.width() * scale)),
            static_cast<int>(std::ceil(picture_size_.height() * scale))};
}

QSize PictureLayout::sizeHint() const { return minimumSize(); }

void PictureLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const double scale = std::max(
        minimum_scale(),
        std::min(rect.width() / picture_size_.width(), rect.height() / picture_size_.height()));
    const QSizeF size = picture_size_ * scale;
    picture_rect_ =
        QRectF(rect.x() + (rect.width() - size.width()) / 2,
               rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
    for (const Slot& slot : items_) {
        const QRectF area(picture_rect_.x() + slot.slot.x() * scale,
                          picture_rect_.y() + slot.slot.y() * scale, slot.slot.width() * scale,
                          slot.slot.height() * scale);
        if (slot.scaled) {
            slot.item->setGeometry(area.toRect());
            continue;
        }
        // A field whose text is wider than usual keeps it whole, reaching past its slot.
        QSize hint = slot.item->sizeHint();
        hint.setHeight(std::min(hint.height(), area.toAlignedRect().height()));
        const QRect placed =
            QStyle::alignedRect(Qt::LeftToRight, slot.alignment, hint, area.toAlignedRect());
        slot.item->setGeometry(placed);
    }
}

}  // namespace hxr4c

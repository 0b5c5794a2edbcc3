#include "gui/main_window/region_scroll.h"

#include <QScrollBar>

namespace hxr4c {

RegionScroll::RegionScroll(QWidget* parent) : QScrollArea(parent) {
    setObjectName("region_scroll");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The window's own grey shows through, as it did behind the regions alone.
    viewport()->setAutoFillBackground(false);
}

QSize RegionScroll::sizeHint() const {
    if (widget() == nullptr) {
        return QScrollArea::sizeHint();
    }
    const QMargins frame = contentsMargins();
    return widget()->sizeHint() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

}  // namespace hxr4c

#pragma once
// A window's regions in a scroll area: on a screen too small for the whole window (1280 × 720,
// 1024 × 600) they scroll instead of being cut off. Where the screen has room, the window opens
// at the regions' full size as it would without one, and grows them when enlarged.

#include <QScrollArea>

namespace hxr4c {

class RegionScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit RegionScroll(QWidget* parent = nullptr);

    // The regions' whole size, not QScrollArea's modest default, so the window asks for it.
    QSize sizeHint() const override;
};

}  // namespace hxr4c

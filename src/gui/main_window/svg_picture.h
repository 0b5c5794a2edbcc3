#pragma once
// One of the kite's pictures: an SVG drawing rendered at whatever size it is shown, with the
// fields that belong on it laid out by a PictureLayout.

#include <QSvgRenderer>
#include <QWidget>

#include "gui/main_window/picture_layout.h"

namespace hxr4c {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    // `resource` is the SVG's path in the program's resources; `size` its size at scale 1.
    SvgPicture(const QString& resource, QSizeF size, QWidget* parent = nullptr);

    PictureLayout* picture_layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    PictureLayout* layout_;
};

}  // namespace hxr4c

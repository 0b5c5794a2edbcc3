#pragma once
// One of the kite's pictures, with the fields that belong on it laid out by a PictureLayout. It is
// drawn from images the build renders from its SVG source at a few scales: each paint takes the
// smallest one that covers the size shown, in the screen's device pixels, read when it is first
// needed and kept until another scale is. The scale a picture shown at its own size takes is read
// ahead, while the window is built. The window's start parses no SVG and loads no SVG library for
// its pictures.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <future>

#include "gui/main_window/picture_layout.h"

namespace hxr4c {

// The scales at which the build renders each picture into the program's resources, as
// NAME@SCALE.bmp, and the icon as icon@SCALE.png (src/gui/CMakeLists.txt).
inline constexpr std::array kRenderedScales{1.0, 1.5, 2.0, 3.0, 4.0};

// The resource of the picture `name` (":/hxr4c/Image1") rendered at `scale`: an 8-bit BMP, which
// is read by copying its rows, with no decoding.
QString rendered_image(const QString& name, double scale);
// The resource of the program's icon rendered at `scale`, a PNG that keeps its transparency.
QString rendered_icon_image(double scale);

// Which of kRenderedScales covers `device_width` pixels of a picture `width` wide at scale 1,
// within 2 %: the smallest that does, else the largest.
std::size_t covering_scale(double width, double device_width);

// The program's icon, 32 pixels at scale 1, from its rendered images; each is decoded only when
// the desktop asks for its size.
QIcon rendered_icon();

class RenderedPicture : public QWidget {
    Q_OBJECT
public:
    // `name` is the picture's resource without its "@SCALE.png"; `size` its size at scale 1.
    RenderedPicture(QString name, QSizeF size, QWidget* parent = nullptr);
    ~RenderedPicture() override;
    RenderedPicture(const RenderedPicture&) = delete;
    RenderedPicture& operator=(const RenderedPicture&) = delete;
    RenderedPicture(RenderedPicture&&) = delete;
    RenderedPicture& operator=(RenderedPicture&&) = delete;

    PictureLayout* picture_layout() const { return layout_; }
    QSizeF picture_size() const { return size_; }
    // The scale of the image the last paint drew from (0 before the first paint).
    double drawn_scale() const { return drawn_scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QSizeF size_;
    QImage decoded_;  // the image of the scale last drawn
    std::size_t decoded_index_ = 0;
    std::future<QImage> ahead_;  // the image read before the first paint, until it is taken
    std::size_t ahead_index_ = 0;
    double drawn_scale_ = 0;
    PictureLayout* layout_;
};

}  // namespace hxr4c

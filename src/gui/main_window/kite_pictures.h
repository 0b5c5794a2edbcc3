#pragma once
// The two kite pictures along the bottom of the main window, with the planform dimensions on
// them: Image1, the planform with A and B to T and the extra dart; Image2, the half wing with its
// bridle points and a row of darts, with K, L, M, N and the surface.

#include <QWidget>

#include "gui/main_window/region_parts.h"

namespace hxr4c {

struct KitePictures {
    QWidget* Image1;
    QWidget* Image2;
};

KitePictures make_kite_pictures(RegionContext& context, QWidget* parent);

}  // namespace hxr4c

#pragma once
// The profile picture painted for keeping or printing: white ground, the profiles at their true
// proportions filling the target, the row captions in their colours at the top left, AoA and
// Thickness at the bottom left, as the window's drawing area shows them.

#include <QPainter>
#include <QRectF>
#include <QSize>

#include "profile/profile_picture.h"

namespace hxr4c {

void paint_profile_picture(QPainter& painter, const QRectF& target, const ProfilePicture& picture);

// The picture's size at `width` pixels: its height follows the drawing's own proportions (a
// square for a drawing without any).
QSize profile_picture_size(const ProfilePicture& picture, int width);

}  // namespace hxr4c

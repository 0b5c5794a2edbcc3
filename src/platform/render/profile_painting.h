#pragma once
// The profile picture painted for keeping or printing: white ground, the row captions in their
// colours in a band at the top, AoA and Thickness in a band at the bottom, and between them the
// profiles at their true proportions, as large as the room holds them: no caption lies over a
// line.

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

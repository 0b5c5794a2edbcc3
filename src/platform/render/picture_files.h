#pragma once
// The profile picture as the bytes of a file: SVG through QSvgGenerator, PNG through QImage.

#include <optional>
#include <string>

#include "platform/platform.h"

namespace hxr4c {

inline constexpr int kPictureWidth_px = 1600;

// Nothing when the picture cannot be painted (no QGuiApplication, for one).
std::optional<std::string> profile_picture_file(const ProfilePicture& picture, PictureFormat format,
                                                int width = kPictureWidth_px);

}  // namespace hxr4c

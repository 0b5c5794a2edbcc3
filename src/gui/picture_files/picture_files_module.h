#pragma once
// What the profile picture's module exports: the picture as the bytes of an SVG or a PNG file.
// Its SVG is written by Qt SVG, which the window then loads only when a picture is first saved.

#include <string>

#include "platform/platform.h"

#define HXR4C_PROFILE_PICTURE_ENTRY "hxr4c_profile_picture_file"
extern "C" {
// False, with `bytes` untouched, when the picture cannot be painted.
using ProfilePictureEntry = bool (*)(const hxr4c::ProfilePicture& picture,
                                     hxr4c::PictureFormat format, std::string& bytes);
}

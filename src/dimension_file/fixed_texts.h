#pragma once
// Texts the dimension file's writer and reader and the window's file commands share.

#include <string_view>

#include "wing_model/translatable.h"

namespace hxr4c {

// Line 1 of every dimension file; the reader compares it whole.
inline constexpr std::string_view kDimensionSignature =
    "Kestrin DoduRide calculator -Calverin 2002-";

// The main window's caption after a dimension file was written or read: this, then the file's
// name without its folder.
// The window shows the prefix in its own language.
inline constexpr std::string_view kFileCaptionPrefix =
    HXR4C_TRANSLATABLE("hxr4c::Form", "Kestrin Para Wing (model 4C) - ");

}  // namespace hxr4c

#pragma once
// The messages every export of the kite's 3D model gives: the same failure reads the same,
// whichever format was asked for.

#include <string>

#include "app/user_text.h"
#include "vrml_export/model_failure.h"

namespace hxr4c {

inline std::string model_failure_message(Platform& platform, const ModelFailure& failure) {
    return user_text(platform,
                     HXR4C_TRANSLATABLE("hxr4c::Message",
                                        "The 3D model could not be built for this kite: %1. "
                                        "No file was written."),
                     {failure.what()});
}

inline std::string model_write_message(Platform& platform, const std::string& reason) {
    return user_text(platform,
                     HXR4C_TRANSLATABLE("hxr4c::Message", "The 3D model could not be written: %1"),
                     {reason});
}

}  // namespace hxr4c

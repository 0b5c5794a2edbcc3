#pragma once
// The messages every export of the kite's 3D model gives: the same failure reads the same,
// whichever format was asked for.

#include <string>

#include "vrml_export/model_failure.h"

namespace hxr4c {

inline std::string model_failure_message(const ModelFailure& failure) {
    return std::string("The 3D model could not be built for this kite: ") + failure.what() +
           ". No file was written.";
}

inline std::string model_write_message(const std::string& reason) {
    return "The 3D model could not be written: " + reason;
}

}  // namespace hxr4c

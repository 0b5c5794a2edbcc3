#pragma once
// Why a kite's canopy pattern could not be built, in a builder's words. No file is then written.

#include <stdexcept>

namespace hxr4c {

class PatternFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hxr4c

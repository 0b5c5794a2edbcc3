#pragma once
// A run-time failure inside a command (a text that is not a number, a division by zero, the
// square root of a negative, an index past an array). The command that meets one ends at once and
// silently, keeping what it did before.

#include <stdexcept>
#include <string>

namespace hxr4c {

class RunFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hxr4c

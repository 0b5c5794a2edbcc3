#pragma once

#include <span>

#include "wing_model/run_failure.h"

namespace hxr4c {

// Entry i of a fixed-capacity array; an index past its capacity is a RunFailure of the run.
template <typename T, size_t Extent>
T& at(std::span<T, Extent> values, long i) {
    if (i < 0 || static_cast<size_t>(i) >= values.size()) {
        throw RunFailure("index past the array");
    }
    return values[static_cast<size_t>(i)];
}

}  // namespace hxr4c

#pragma once
// Reading a whole file, within a size no dimension file comes near.

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace hxr4c {

// A dimension file is a few kilobytes; anything far larger is not one of ours.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} * 1024 * 1024;

// What to do with a path that is neither a regular file nor a directory.
enum class SpecialFiles {
    refuse,          // the window: a FIFO with no writer would freeze it
    read_as_stream,  // the batch tool: /dev/stdin and pipes are ordinary input
};

// Reads the whole file at `path` into `bytes`; more than kMaxReadBytes is refused.
FileError read_whole_file(const std::string& path, std::string& bytes, SpecialFiles special);

}  // namespace hxr4c

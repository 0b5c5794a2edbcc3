#pragma once
// Whole-file reading and atomic saving with the C++ standard library and POSIX, for the batch tool
// and the tests (the window saves with QSaveFile).

#include <string>

#include "window/platform.h"

namespace hxr4c {

// A dimension file is a few kilobytes; anything far larger is not one of ours.
inline constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;

// Writes `bytes` to a temporary file in the target's folder and renames it over the target, so a
// failed save never leaves a half-written file in place of a good one.
FileError save_file_atomically(const std::string& path, const std::string& bytes);

// Whether the current user may create files in `folder`.
bool folder_is_writable(const std::string& folder);

// Reads a whole file; a file larger than kMaxReadBytes is refused.
FileError read_whole_file(const std::string& path, std::string& bytes);

}  // namespace hxr4c

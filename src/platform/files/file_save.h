#pragma once
// Saving a whole file the way careful Unix tools do, so that a save never harms what is not a
// plain file.

#include <string>

#include "platform/platform.h"

namespace hxr4c {

// Puts `bytes` at `path`:
// - a regular file (or a new one) is replaced atomically, keeping its permissions, so a failed
//   save leaves the old file whole;
// - a symbolic link is followed and its target saved by these same rules;
// - a character device or a FIFO is written through (/dev/null, /dev/stdout, a pipe);
// - a directory, a file the user may not write and anything else is refused, left as it was.
FileError save_whole_file(const std::string& path, const std::string& bytes);

}  // namespace hxr4c

#pragma once
// Saving a whole file the way careful Unix tools do, so that a save never harms what is not a
// plain file.

#include <string>

#include "platform/platform.h"

namespace hxr4c {

// What a save does with a FIFO that no program has open for reading.
enum class FifoWithoutReader {
    wait,    // the batch tool: the program at the other end may still be starting
    refuse,  // the window: waiting would freeze it for as long as no reader comes
};

// Puts `bytes` at `path`:
// - a regular file (or a new one) is replaced atomically, keeping its permissions, so a failed
//   save leaves the old file whole;
// - a symbolic link is followed and its target saved by these same rules;
// - a character device or a FIFO is written through (/dev/null, /dev/stdout, a pipe); a FIFO
//   without a reader as `no_reader` says;
// - a directory, a file the user may not write and anything else is refused, left as it was.
FileError save_whole_file(const std::string& path, const std::string& bytes,
                          FifoWithoutReader no_reader);

}  // namespace hxr4c

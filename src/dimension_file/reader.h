#pragma once
// The dimension file reader: takes a file's kite into the window's fields and makes it the new
// reference design. It reads by position, applies each value as it reads it and never rolls back.

#include <functional>
#include <string>
#include <string_view>

#include "dimension_file/line_source.h"
#include "wing_model/kite.h"

namespace hxr4c {

enum class ReadOutcome {
    complete,            // every step ran, the plot included
    ended_with_message,  // a reported error ended the import
    ended_silently,      // the file ended early or a value could not be used
};

// Shows one message and returns when the user has closed it.
using MessageBox = std::function<void(const std::string&)>;

// Reads a whole dimension file into `kite`; `file_title` goes into the caption when the file was
// read to its end. Field writes and brake box changes run their handling as edits and clicks do.
ReadOutcome read_dimension_file(LineSource& source, Kite& kite, std::string_view file_title,
                                const MessageBox& message);

}  // namespace hxr4c

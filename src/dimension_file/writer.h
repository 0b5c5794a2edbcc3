#pragma once
// The dimension file writer: one whole kite as tab-separated lines.

#include "dimension_file/line_sink.h"
#include "dimension_file/snapshot.h"

namespace hxr4c {

// Writes the file line by line. Returns false at the first line that cannot be produced (the
// text of T is not a number when the first A secondary length needs it, a length is not finite,
// the row vectors disagree) or written; the lines before it stay written.
bool write_dimension_file(LineSink& sink, const DimensionSnapshot& snapshot);

}  // namespace hxr4c

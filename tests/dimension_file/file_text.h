#pragma once
// Dimension files as the tests handle them: written from a calculator, split into lines, edited
// line by line and joined again with CR LF.

#include <string>
#include <vector>

#include "dimension_file/reader.h"
#include "support/fixtures.h"

namespace hxr4c::test {

// The bytes the export writes for the calculator's current kite (empty when the writer failed).
std::string exported(Calculator& calc);

// Splits at CR LF; fails the test when a line end is anything else.
std::vector<std::string> crlf_lines(const std::string& bytes);
std::string join_crlf(const std::vector<std::string>& lines);

// What stands between a bridle's length and its brake box on the bridle's line.
inline const std::string kBrake = "\t brake line = \t";

// The dimension file `bytes` with row `row` set to `count` bridles, as a builder's edited file
// would give it: the count line, the standard lengths and the cascade secondaries. Bridles beyond
// the count are dropped; new ones copy the last bridle's line with a length that keeps the last
// step between lengths. A file without those lines is a std::invalid_argument.
std::string with_bridle_count(const std::string& bytes, Row row, int count);

// Reads `bytes` into the calculator's kite as the import would, collecting the messages.
struct ReadResult {
    ReadOutcome outcome;
    std::vector<std::string> messages;
};
ReadResult read_into(Calculator& calc, const std::string& bytes,
                     const std::string& title = "kite.HXR4C.txt");

}  // namespace hxr4c::test

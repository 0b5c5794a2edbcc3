#pragma once
// The lengths a builder measured on a built kite, read from a spreadsheet in the cutting list's
// own format: the list's line records, the measured length in a column "measured (cm)" or, for a
// list whose finished lengths were overwritten with the measured ones, in "finished (cm)". A
// file of bare "name,length" records is read too. "," separates the columns, or ";" where the
// decimal mark is the comma.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hxr4c {

// Line name and the length's text as written, in the file's order; or what is wrong, as one line.
using MeasuredTexts = std::vector<std::pair<std::string, std::string>>;
std::variant<MeasuredTexts, std::string> read_measured_csv(std::string_view csv, char mark);

}  // namespace hxr4c

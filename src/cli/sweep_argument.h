#pragma once
// --sweep NAME=FROM:TO:STEP and --trim LINES[=KNOTS:STEP], the numbers written with a point
// whatever the machine's mark.

#include <string>
#include <variant>

#include "cli/actions.h"

namespace hxr4c {

std::variant<SweepAction, std::string> parse_sweep(const std::string& value);
std::variant<TrimAction, std::string> parse_trim(const std::string& value);

}  // namespace hxr4c

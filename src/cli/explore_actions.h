#pragma once
// The explorations that solve a copy of the kite, and the table the last one left.

#include <string>

#include "cli/session.h"

namespace hxr4c {

ParsedStep sweep_action(const std::string& argument);
ParsedStep trim_action(const std::string& argument);
ParsedStep csv_action(const std::string& path);
ParsedStep compare_action(const std::string& path);

}  // namespace hxr4c

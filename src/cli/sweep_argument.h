#pragma once
// --sweep NAME=FROM:TO:STEP and --trim LINES[=KNOTS:STEP], the numbers written with a point
// whatever the machine's mark.

#include <string>
#include <variant>

#include "app/explore/sweep.h"
#include "app/explore/trim_ladder.h"

namespace hxr4c {

struct SweepArgument {
    std::string input;
    SweepRange range;
};

std::variant<SweepArgument, std::string> parse_sweep(const std::string& value);
std::variant<TrimRequest, std::string> parse_trim(const std::string& value);

}  // namespace hxr4c

#pragma once
// The batch tool's command line: actions on the form model, taken left to right.

#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/session.h"
#include "wing_model/translate.h"

namespace hxr4c {

struct CommandLine {
    std::vector<Step> steps;
    char decimal_mark = 0;  // 0: the machine's
    bool help = false;
    bool version = false;
};

// Parses the arguments; a usage error is returned as its one-line message.
std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args);

// What --help shows: in the user's language through `translate`, in English without it.
void print_usage(std::ostream& out, const Translate& translate = {});

}  // namespace hxr4c

#pragma once
// The batch tool's command line: actions on the form model, taken left to right.

#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/session.h"

namespace hxr4c {

struct CommandLine {
    std::vector<Step> steps;
    char decimal_mark = 0;  // 0: the machine's
    bool help = false;
    bool version = false;
};

// Parses the arguments; a usage error is returned as its one-line message.
std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args);

// A text marked with HXR4C_TRANSLATABLE, by its context and its English, in the user's language.
using Translate = std::function<std::string(const char* context, const char* english)>;

// What --help shows: in the user's language through `translate`, in English without it.
void print_usage(std::ostream& out, const Translate& translate = {});

}  // namespace hxr4c

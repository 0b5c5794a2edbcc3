#pragma once
// hxr4c's options, one row each: what the command line accepts and what --help says come from
// here, and a test holds the manual page and the README to it.

#include <span>
#include <string>
#include <string_view>

#include "cli/session.h"

namespace hxr4c {

struct ActionRow {
    std::string_view option;    // "--set"
    std::string_view argument;  // "NAME=TEXT"; empty for an action that takes no value
    // The lines --help shows beside the option, separated by "\n"; empty for an action told on
    // the line of the row before it ("--undo, --redo").
    std::string_view help;
    // Reads the value (empty for an action without one) into the step that runs the action.
    ParsedStep (*parse)(const std::string& value);
};

// The options that change no kite: parsed by the command line itself, shown after the actions.
struct OptionRow {
    std::string_view option;
    std::string_view argument;
    std::string_view help;
};

// In the order --help lists them.
std::span<const ActionRow> action_table();
std::span<const OptionRow> option_table();

// The row of `option`; nothing when it names no action.
const ActionRow* find_action(std::string_view option);

}  // namespace hxr4c

#pragma once
// What an action of the batch tool runs against, and the step each action's parser makes.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "app/calculator.h"
#include "app/explore/sweep.h"
#include "pattern/tiling.h"
#include "platform/batch/batch_platform.h"

namespace hxr4c {

struct Session {
    Calculator& calculator;
    BatchPlatform& platform;
    std::ostream& out;
    std::ostream& err;
    std::optional<SweepTable> table;  // the last sweep or trim ladder, for --csv
    std::optional<Paper> paper;       // for the printed patterns; nothing: the home printer's
    // The last comparison's CSV, for --csv when it came after the last sweep or ladder.
    std::optional<std::string> comparison_csv;
    bool pattern_in_strips = false;  // the patterns' pieces wider than the roll in strips
};

// The exit status when the action ends the tool; nothing to go on with the next one.
using Status = std::optional<int>;

// An action with its value already read: run later, after every argument was found good.
using Step = std::function<Status(Session&)>;

// A step, or the one-line message of a usage error.
using ParsedStep = std::variant<Step, std::string>;

// Writes `text` to `path`, "-" for standard output; a file that cannot be written ends the tool.
Status write_output(Session& session, const std::string& path, const std::string& text,
                    const char* what);

// Ends the tool when a file could not be saved or read since the last action; the command has
// said why already.
Status after_file_command(Session& session);

}  // namespace hxr4c

#include "cli/explore_actions.h"

#include "cli/sweep_argument.h"

namespace hxr4c {

namespace {

// A table that cannot be made (an input this kite does not take now, nothing to ladder) ends the
// tool.
Status keep_table(Session& session, const char* action,
                  std::variant<SweepTable, std::string> table) {
    if (const auto* error = std::get_if<std::string>(&table)) {
        session.err << "hxr4c: " << action << ": " << *error << '\n';
        return 1;
    }
    session.table = std::get<SweepTable>(std::move(table));
    return std::nullopt;
}

}  // namespace

ParsedStep sweep_action(const std::string& argument) {
    auto parsed = parse_sweep(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return std::move(*error);
    }
    return Step([sweep = std::get<SweepArgument>(std::move(parsed))](Session& session) {
        return keep_table(session, "--sweep",
                          run_sweep(session.calculator, sweep.input, sweep.range));
    });
}

ParsedStep trim_action(const std::string& argument) {
    auto parsed = parse_trim(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return std::move(*error);
    }
    return Step([request = std::get<TrimRequest>(parsed)](Session& session) {
        return keep_table(session, "--trim", trim_ladder(session.calculator, request));
    });
}

ParsedStep csv_action(const std::string& path) {
    if (path.empty()) {
        return "--csv: expected a file path";
    }
    return Step([path](Session& session) -> Status {
        if (!session.table) {
            session.err << "hxr4c: --csv: no sweep or trim ladder before it\n";
            return 1;
        }
        return write_output(session, path, sweep_csv(*session.table), "the table");
    });
}

}  // namespace hxr4c

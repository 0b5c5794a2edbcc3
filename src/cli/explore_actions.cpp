#include "cli/explore_actions.h"

#include "app/explore/other_kite.h"
#include "app/phrase_text.h"
#include "cli/sweep_argument.h"
#include "wing_model/run_failure.h"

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
    session.comparison_csv.reset();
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
        if (session.comparison_csv) {
            return write_output(session, path, *session.comparison_csv, "the table");
        }
        if (!session.table) {
            session.err << "hxr4c: --csv: no sweep, trim ladder or comparison before it\n";
            return 1;
        }
        return write_output(session, path, sweep_csv(*session.table), "the table");
    });
}

// The differences on stdout, one a line: each input or result that differs as "name<TAB>this
// <TAB>other<TAB>difference", then each line to change as the window's list says it.
ParsedStep compare_action(const std::string& path) {
    if (path.empty()) {
        return "--compare: expected a file path";
    }
    return Step([path](Session& session) -> Status {
        BatchPlatform& platform = session.platform;
        const auto other =
            read_other_dimension_file(session.calculator, platform, chosen_file(path));
        if (!other) {
            platform.take_file_failure();
            return 1;
        }
        for (const std::string& said : other->messages) {
            platform.message(import_message_text(platform, said));
        }
        try {
            const KiteComparison comparison =
                compare_with(session.calculator, kThisKite, *other, platform.workshop_settings());
            for (const CompareRow& row : comparison.rows) {
                if (row.differs) {
                    session.out << row.name << '\t' << row.first << '\t' << row.second << '\t'
                                << row.difference << '\n';
                }
            }
            for (const LineToChange& line : comparison.lines) {
                session.out << line.text << '\n';
            }
            session.out << std::flush;
            session.comparison_csv = comparison_csv(comparison);
            session.table.reset();
        } catch (const RunFailure&) {
            session.err << "hxr4c: --compare: the kites could not be compared\n";
            return 1;
        }
        return std::nullopt;
    });
}

}  // namespace hxr4c

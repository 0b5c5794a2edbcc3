#include "cli/kite_actions.h"

#include <algorithm>
#include <vector>

#include "app/bridle_counts.h"
#include "app/typing.h"

namespace hxr4c {

namespace {

// NAME=TEXT, split at the first "=".
bool split_assignment(const std::string& arg, std::string& name, std::string& text) {
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) {
        return false;
    }
    name = arg.substr(0, eq);
    text = arg.substr(eq + 1);
    return true;
}

// A control the window would not let the user reach: said, and the tool goes on.
Status unreachable(Session& session, const char* action, const std::string& name) {
    session.err << "hxr4c: " << action << ' ' << name
                << ": the control is disabled or hidden; nothing changed\n";
    return std::nullopt;
}

struct FieldArgument {
    FieldId field;
    std::string name;
    std::string text;
};

// --set NAME=TEXT and --type NAME=KEYS.
std::variant<FieldArgument, std::string> field_argument(const char* action,
                                                        const std::string& value) {
    std::string name;
    std::string text;
    if (!split_assignment(value, name, text)) {
        return std::string(action) + ": expected NAME=TEXT, got " + value;
    }
    const auto id = parse_field_id(name);
    if (!id) {
        return std::string(action) + ": no text field is named " + name;
    }
    return FieldArgument{*id, name, text};
}

Status undo_or_redo(Session& session, bool redo) {
    if (!(redo ? session.calculator.redo() : session.calculator.undo())) {
        session.err << "hxr4c: " << (redo ? "--redo: nothing to redo" : "--undo: nothing to undo")
                    << "; nothing changed\n";
    }
    return std::nullopt;
}

}  // namespace

ParsedStep click_action(const std::string& name) {
    if (name == "plot") {
        return Step([](Session& session) -> Status {
            session.calculator.plot_Click();
            return std::nullopt;
        });
    }
    if (name == "bridling_Option[0]" || name == "bridling_Option[1]") {
        const int option = name[16] - '0';
        return Step([option, name](Session& session) {
            return session.calculator.click_option(option) ? std::nullopt
                                                           : unreachable(session, "--click", name);
        });
    }
    if (const auto id = parse_check_id(name)) {
        return Step([check = *id, name](Session& session) {
            return session.calculator.click(check) ? std::nullopt
                                                   : unreachable(session, "--click", name);
        });
    }
    return "--click: no check box, option button or surface is named " + name;
}

ParsedStep set_action(const std::string& assignment) {
    auto parsed = field_argument("--set", assignment);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return std::move(*error);
    }
    return Step([set = std::get<FieldArgument>(std::move(parsed))](Session& session) {
        if (!session.calculator.paste(set.field, set.text)) {
            return unreachable(session, "--set", set.name);
        }
        session.calculator.leave(set.field);
        return Status();
    });
}

ParsedStep type_action(const std::string& assignment) {
    auto parsed = field_argument("--type", assignment);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return std::move(*error);
    }
    return Step([type = std::get<FieldArgument>(std::move(parsed))](Session& session) {
        return type_keys(session.calculator, type.field, type.text)
                   ? std::nullopt
                   : unreachable(session, "--type", type.name);
    });
}

// C=N,B=M, either part left out to keep the count the dialog opens with.
ParsedStep bridles_action(const std::string& counts) {
    BridleCountTexts chosen;
    size_t start = 0;
    while (start <= counts.size()) {
        const size_t comma = counts.find(',', start);
        const std::string part =
            counts.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string row;
        std::string count;
        if (!split_assignment(part, row, count)) {
            return "--bridles: expected C=N,B=M, got " + counts;
        }
        if (row == "C" && is_c_bridles_item(count)) {
            chosen.C_bridles = count;
        } else if (row == "B" && is_b_bridles_item(count)) {
            chosen.B_bridles = count;
        } else {
            return "--bridles: " + part + " is not offered (C 5 to 8, B 4 to 6)";
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return Step([chosen](Session& session) -> Status {
        Calculator& calculator = session.calculator;
        const BridleCountTexts open = bridle_counts_on_open(calculator.kite().model);
        calculator.bridle_counts_ok(chosen.C_bridles.empty() ? open.C_bridles : chosen.C_bridles,
                                    chosen.B_bridles.empty() ? open.B_bridles : chosen.B_bridles);
        return std::nullopt;
    });
}

// ROWS: B, C or B,C; none for the rows Edit > Fit lengths to the profile would fit.
ParsedStep fit_action(const std::string& rows_text) {
    std::vector<Row> rows;
    size_t start = 0;
    while (start < rows_text.size()) {
        const size_t comma = rows_text.find(',', start);
        const std::string part =
            rows_text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const Row row = part == "B" ? Row::B : Row::C;
        if ((part != "B" && part != "C") ||
            std::find(rows.begin(), rows.end(), row) != rows.end()) {
            return "--fit: expected rows B, C or B,C, got " + rows_text;
        }
        rows.push_back(row);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return Step([rows](Session& session) -> Status {
        const std::string fitted = session.calculator.fit_lengths(rows);
        if (!fitted.empty()) {
            session.err << "hxr4c: --fit: " << fitted << "; largest gap from the profile "
                        << session.calculator.kite().format(session.calculator.last_fit_gap() * 10)
                        << " mm\n";
        }
        return std::nullopt;
    });
}

ParsedStep undo_action(const std::string&) {
    return Step([](Session& session) { return undo_or_redo(session, false); });
}

ParsedStep redo_action(const std::string&) {
    return Step([](Session& session) { return undo_or_redo(session, true); });
}

}  // namespace hxr4c

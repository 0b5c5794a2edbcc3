#include "cli/command_line.h"

#include "cli/action_table.h"
#include "wing_model/translatable.h"

namespace hxr4c {

std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--version") {
            line.version = true;
            continue;
        }
        const ActionRow* const row = find_action(arg);
        // An argument in brackets may be left out: the next action's option is no value.
        const bool optional_value = row != nullptr && row->argument.starts_with('[');
        const bool takes_value = optional_value
                                     ? i + 1 < args.size() && !args[i + 1].starts_with("--")
                                     : row == nullptr || !row->argument.empty();
        if (takes_value && i + 1 >= args.size()) {
            return arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
        }
        const std::string value = takes_value ? args[++i] : std::string();
        if (arg == "--decimal-mark") {
            if (value != "." && value != ",") {
                return "--decimal-mark: expected . or ,";
            }
            line.decimal_mark = value[0];
            continue;
        }
        if (row == nullptr) {
            return "unknown action " + arg;
        }
        ParsedStep step = row->parse(value);
        if (auto* error = std::get_if<std::string>(&step)) {
            return std::move(*error);
        }
        line.steps.push_back(std::get<Step>(std::move(step)));
    }
    return line;
}

namespace {

// An English text of the usage in the user's language.
using UsageTranslation = std::function<std::string(const char* english)>;

// The option in the first columns, its help from column 23, on the next line when the option
// leaves no room.
void print_row(std::ostream& out, const std::string& label, std::string_view help) {
    constexpr size_t kHelpColumn = 23;
    const std::string indent(kHelpColumn, ' ');
    out << "  " << label;
    if (2 + label.size() + 2 <= kHelpColumn) {
        out << std::string(kHelpColumn - 2 - label.size(), ' ');
    } else {
        out << '\n' << indent;
    }
    for (size_t start = 0;;) {
        const size_t end = help.find('\n', start);
        out << help.substr(start, end - start) << '\n';
        if (end == std::string_view::npos) {
            break;
        }
        out << indent;
        start = end + 1;
    }
}

std::string label(std::string_view option, std::string_view argument) {
    std::string text(option);
    if (!argument.empty()) {
        text.append(" ").append(argument);
    }
    return text;
}

void print_actions(std::ostream& out, const UsageTranslation& in_language) {
    const auto rows = action_table();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string help = in_language(std::string(rows[i].help).c_str());
        std::string text = label(rows[i].option, rows[i].argument);
        // The rows after it without help of their own share its line.
        while (i + 1 < rows.size() && rows[i + 1].help.empty()) {
            ++i;
            text.append(", ").append(label(rows[i].option, rows[i].argument));
        }
        print_row(out, text, help);
    }
}

}  // namespace

void print_usage(std::ostream& out, const Translate& translate) {
    // The words in the user's language; the options, names and file contents stay as they are.
    const UsageTranslation in_language = [&translate](const char* english) {
        return translate ? translate("hxr4c::Usage", english) : std::string(english);
    };
    out << "Usage: hxr4c [--decimal-mark . | ,] [ACTION ...]\n"
        << in_language(HXR4C_TRANSLATABLE(
               "hxr4c::Usage",
               "Starts the Kestrin Para Wing (model 4C) calculator as its window does "
               "(start-up,\nthen one redraw) and applies the actions "
               "left to right.\n\nActions:\n"));
    print_actions(out, in_language);
    out << "\n"
        << in_language(HXR4C_TRANSLATABLE(
               "hxr4c::Usage",
               "A line-ends file holds \"name = value\" lines, \"#\" starting a comment: the cm "
               "each\nend takes (knot = 4, sewn loop = 3, splice = 6, lark's head = 1, none = 0), "
               "the\nmeasuring tension in daN (tension = 5), the tolerance in cm (tolerance = "
               "0.5), "
               "and\na line's own ends, upper then lower (A3 = splice, knot; B primary 2 = knot, "
               "none).\nWhat the file leaves out keeps the default shown here.\n\nOptions:\n"));
    for (const OptionRow& row : option_table()) {
        print_row(out, label(row.option, row.argument), in_language(std::string(row.help).c_str()));
    }
    out << "\n"
        << in_language(HXR4C_TRANSLATABLE(
               "hxr4c::Usage",
               "Each text the window would show in a message box goes to stderr as one line\n"
               "\"message: TEXT\". A usage error exits with status 2 before any action runs; a "
               "path\nthat cannot be read or written exits with status 1 after its message.\n\n"
               "A file is replaced whole, or left as it was when the save fails. A link is "
               "followed;\na device or a FIFO is written into (--state /dev/null, --export "
               "/dev/stdout) or read\n(--import /dev/stdin); a folder or a file you may not write "
               "is refused.\n"));
}

}  // namespace hxr4c

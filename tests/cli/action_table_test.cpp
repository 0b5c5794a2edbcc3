// hxr4c's action table against its manual page and the README, and the command line read
// through it.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/action_table.h"
#include "cli/command_line.h"

namespace hxr4c {
namespace {

std::string read_source(const std::string& relative) {
    std::ifstream in(std::string(HXR4C_SOURCE_DIR) + "/" + relative);
    EXPECT_TRUE(in) << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string label(std::string_view option, std::string_view argument) {
    return argument.empty() ? std::string(option)
                            : std::string(option) + " " + std::string(argument);
}

// --help and --version answer and exit without running an action: the README's list of actions
// leaves them out, so they are left out of both documents' comparison. --decimal-mark changes
// what the actions do and belongs in both.
bool runs_with_actions(std::string_view option) {
    return option != "--help" && option != "-h" && option != "--version";
}

// Every option of the tool that is documented with the actions, as option and argument.
std::set<std::string> table_labels() {
    std::set<std::string> labels;
    for (const ActionRow& row : action_table()) {
        labels.insert(label(row.option, row.argument));
    }
    for (const OptionRow& row : option_table()) {
        if (runs_with_actions(row.option)) {
            labels.insert(label(row.option, row.argument));
        }
    }
    return labels;
}

std::set<std::string> table_options() {
    std::set<std::string> options;
    for (const std::string& each : table_labels()) {
        options.insert(each.substr(0, each.find(' ')));
    }
    return options;
}

// The text in backticks that starts each bullet "- `--option ARGUMENT`: ..." of the section.
std::set<std::string> readme_labels() {
    std::set<std::string> labels;
    bool in_section = false;
    for (const std::string& line : lines_of(read_source("README.md"))) {
        if (line.starts_with("## ")) {
            in_section = line == "## hxr4c's actions";
            continue;
        }
        if (in_section && line.starts_with("- `-")) {
            const std::string text = line.substr(3, line.find('`', 3) - 3);
            if (runs_with_actions(text.substr(0, text.find(' ')))) {
                labels.insert(text);
            }
        }
    }
    return labels;
}

// The options named on the line after each ".TP" of the ACTIONS and OPTIONS sections, such as
// ".BI \-\-set " NAME" = TEXT" or ".BR \-\-undo ", " \-\-redo".
std::set<std::string> man_page_options() {
    std::set<std::string> options;
    const std::regex option(R"((^|[\s"])(--[a-z][a-z-]*))");
    bool in_lists = false;
    bool after_tp = false;
    for (const std::string& line : lines_of(read_source("packaging/hxr4c.1.in"))) {
        if (line.starts_with(".SH ")) {
            in_lists = line == ".SH ACTIONS" || line == ".SH OPTIONS";
            continue;
        }
        if (!in_lists) {
            continue;
        }
        if (line == ".TP") {
            after_tp = true;
            continue;
        }
        if (std::exchange(after_tp, false)) {
            const std::string plain = std::regex_replace(line, std::regex(R"(\\-)"), "-");
            for (auto it = std::sregex_iterator(plain.begin(), plain.end(), option);
                 it != std::sregex_iterator(); ++it) {
                if (runs_with_actions((*it)[2].str())) {
                    options.insert((*it)[2].str());
                }
            }
        }
    }
    return options;
}

TEST(ActionTable, ReadmeListsEveryActionAndNoOther) { EXPECT_EQ(readme_labels(), table_labels()); }

TEST(ActionTable, ManPageListsEveryActionAndNoOther) {
    EXPECT_EQ(man_page_options(), table_options());
}

TEST(ActionTable, OptionsAreUniqueAndHelpShowsEach) {
    std::ostringstream usage;
    print_usage(usage);
    std::set<std::string> seen;
    for (const ActionRow& row : action_table()) {
        EXPECT_TRUE(seen.insert(std::string(row.option)).second) << row.option;
        EXPECT_EQ(find_action(row.option), &row);
        EXPECT_NE(usage.str().find(label(row.option, row.argument)), std::string::npos)
            << row.option;
    }
    for (const OptionRow& row : option_table()) {
        EXPECT_EQ(find_action(row.option), nullptr) << row.option;
    }
    EXPECT_FALSE(action_table().front().help.empty());
}

// Every action with an argument wants it; those without one take the next word as an action.
TEST(ActionTable, ArgumentShapeDecidesWhetherAValueIsRead) {
    for (const ActionRow& row : action_table()) {
        const auto parsed = parse_command_line({std::string(row.option)});
        // An argument in brackets may be left out.
        if (row.argument.empty() || row.argument.starts_with('[')) {
            ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << row.option;
            EXPECT_EQ(std::get<CommandLine>(parsed).steps.size(), 1U);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << row.option;
            EXPECT_EQ(std::get<std::string>(parsed), std::string(row.option) + " needs a value");
        }
    }
}

struct UsageCase {
    std::vector<std::string> args;
    std::string error;  // empty: the line is good
};

TEST(CommandLine, UsageErrors) {
    const std::vector<UsageCase> cases = {
        {{"--plot", "a.svg"}, ""},
        {{"--fit", "--undo"}, ""},
        {{"--fit", "B,C", "--undo"}, ""},
        {{"--fit", "A"}, "--fit: expected rows B, C or B,C, got A"},
        {{"--plot", "A.PNG"}, ""},
        // A name that is only the extension names no picture.
        {{"--plot", ".svg"}, "--plot: the picture's name ends in .svg or .png, got .svg"},
        {{"--plot", "a.jpg"}, "--plot: the picture's name ends in .svg or .png, got a.jpg"},
        {{"--plot", ""}, "--plot: expected a value"},
        {{"--cutting-list", "l.Pdf"}, ""},
        {{"--cutting-list", ".csv"},
         "--cutting-list: the list's name ends in .csv or .pdf, got .csv"},
        {{"--buying-list", "b.PDF"}, ""},
        {{"--buying-list", "b.txt"},
         "--buying-list: the list's name ends in .csv or .pdf, got b.txt"},
        {{"--export", ""}, "--export: expected a file path"},
        {{"--obj", ""}, "--obj: expected a file path"},
        {{"--set", "A"}, "--set: expected NAME=TEXT, got A"},
        {{"--type", "nope=1"}, "--type: no text field is named nope"},
        {{"--click", "bridling_Option[2]"},
         "--click: no check box, option button or surface is named bridling_Option[2]"},
        {{"--bridles", "C=6,B=9"}, "--bridles: B=9 is not offered (C 5 to 8, B 4 to 6)"},
        {{"--set", "--help"}, "--set: expected NAME=TEXT, got --help"},
        {{"--undo", "--redo", "--state", "-"}, ""},
        {{"--decimal-mark", ";"}, "--decimal-mark: expected . or ,"},
        {{"--nothing", "x"}, "unknown action --nothing"},
        {{"stray"}, "unexpected argument stray"},
    };
    for (const UsageCase& each : cases) {
        const auto parsed = parse_command_line(each.args);
        const std::string error =
            std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "";
        EXPECT_EQ(error, each.error) << each.args.front();
    }
}

}  // namespace
}  // namespace hxr4c

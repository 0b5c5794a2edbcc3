/*
 * Turns hxr4c's argument list into a CommandLine, or into the message of the first thing wrong
 * with it, and prints the usage text. parse_command_line walks the arguments left to right.
 * --help, -h, --version, --undo and --redo take no value, and every other argument takes the next
 * one. --decimal-mark is handled in place, and the rest go to parse_action. parse_action
 * dispatches on the option's spelling to a small parser for each group, and each parser yields
 * either a typed action in the Action variant or an error string. The first error ends the whole
 * parse, and only its message comes back. The usage printers write fixed English text of their
 * own.
 */
#include "cli/actions.h"

#include <algorithm>
#include <cctype>

#include "app/bridle_counts.h"
#include "cli/sweep_argument.h"

namespace hxr4c {

namespace {

using Parsed = std::variant<CommandLine, std::string>;

// NAME=TEXT, split at the first "=".
bool split_assignment(const std::string& arg, std::string& name, std::string& text) {
    // The split is at the first "=", so TEXT may itself hold "=": "A=1=2" gives name "A" and text
    // "1=2", and "=5" gives an empty name. On false, `name` and `text` are left as they were.
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) {
        return false;
    }
    name = arg.substr(0, eq);
    text = arg.substr(eq + 1);
    return true;
}

// Names are tried in order: the plot surface, then the two option buttons by their exact spelling,
// then a check box through parse_check_id. A check box leaves `target` at ClickAction's default.
std::variant<ClickAction, std::string> parse_click(const std::string& name) {
    ClickAction click;
    click.name = name;
    if (name == "plot") {
        click.target = ClickAction::Target::plot;
    } else if (name == "bridling_Option[0]" || name == "bridling_Option[1]") {
        click.target = ClickAction::Target::option;
        // "bridling_Option[" is 16 characters long, so index 16 holds the digit:
        // "bridling_Option[1]" gives option 1. The exact comparison above keeps the index in range
        // and the digit 0 or 1.
        click.option = name[16] - '0';
    } else if (const auto id = parse_check_id(name)) {
        click.check = *id;
    } else {
        return "--click: no check box, option button or surface is named " + name;
    }
    return click;
}

// Each comma-separated part is ROW=COUNT, and a row left out keeps BridlesAction's default. A row
// named twice keeps its last count, so "C=6,C=7" sets C to "7". The count stays text and is
// accepted only when is_c_bridles_item or is_b_bridles_item accepts it.
std::variant<BridlesAction, std::string> parse_bridles(const std::string& value) {
    BridlesAction action;
    size_t start = 0;
    // The loop normally ends by the break below once the last part is read. An empty value or a
    // trailing comma yields an empty part, which has no "=" and so is refused: "C=6," fails on its
    // second, empty part.
    while (start <= value.size()) {
        const size_t comma = value.find(',', start);
        const std::string part =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string row;
        std::string count;
        if (!split_assignment(part, row, count)) {
            return "--bridles: expected C=N,B=M, got " + value;
        }
        if (row == "C" && is_c_bridles_item(count)) {
            action.C_bridles = count;
        } else if (row == "B" && is_b_bridles_item(count)) {
            action.B_bridles = count;
        } else {
            return "--bridles: " + part + " is not offered (C 5 to 8, B 4 to 6)";
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return action;
}

using ParsedAction = std::variant<Action, std::string>;

// A parser's error is passed through unchanged, and its success is wrapped in Action. Alternative
// 0 is the action because each parser's variant lists it before std::string. Moving `parsed` takes
// the action out without copying it.
template <typename Parsed>
ParsedAction as_action(Parsed parsed) {
    if (auto* error = std::get_if<std::string>(&parsed)) {
        return *error;
    }
    return Action(std::get<0>(std::move(parsed)));
}

// --set NAME=TEXT and --type NAME=KEYS.
ParsedAction parse_field_action(const std::string& arg, const std::string& value) {
    std::string name;
    std::string text;
    if (!split_assignment(value, name, text)) {
        return arg + ": expected NAME=TEXT, got " + value;
    }
    // The field is looked up by its name, and the name is kept in the action beside the id. TEXT
    // may be empty, so "--set A=" carries an empty text.
    const auto id = parse_field_id(name);
    if (!id) {
        return arg + ": no text field is named " + name;
    }
    if (arg == "--set") {
        return Action(SetAction{*id, text, name});
    }
    return Action(TypeAction{*id, text, name});
}

// --export, --import and --vrml PATH.
ParsedAction parse_file_action(const std::string& arg, const std::string& value) {
    if (value.empty()) {
        return arg + ": expected a file path";
    }
    // Only --export, --import and --vrml are sent here, so the last case falls to --vrml.
    if (arg == "--export") {
        return Action(ExportAction{value});
    }
    if (arg == "--import") {
        return Action(ImportAction{value});
    }
    return Action(VrmlAction{value});
}

// Whether `path` ends in one of `extensions`, whatever its case.
bool ends_in(const std::string& path, std::initializer_list<std::string_view> extensions) {
    // The path is lowered one byte at a time through unsigned char, which gives tolower a valid
    // argument for bytes above 127. The extensions are given in lower case. The path must be
    // longer than the extension, so "plot.SVG" matches ".svg" but ".svg" alone matches nothing.
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        return lower.size() > extension.size() && lower.ends_with(extension);
    });
}

// --surface M2, --plot PATH, --cutting-list PATH and --line-ends FILE.
ParsedAction parse_workshop_action(const std::string& arg, const std::string& value) {
    if (value.empty()) {
        return arg + ": expected a value";
    }
    if (arg == "--surface") {
        return Action(SurfaceAction{value});
    }
    if (arg == "--plot") {
        if (!ends_in(value, {".svg", ".png"})) {
            return "--plot: the picture's name ends in .svg or .png, got " + value;
        }
        // The second field records the format: true for an .svg name and false for .png, so
        // "a.PNG" gives false.
        return Action(PlotAction{value, ends_in(value, {".svg"})});
    }
    if (arg == "--cutting-list") {
        if (!ends_in(value, {".csv", ".pdf"})) {
            return "--cutting-list: the list's name ends in .csv or .pdf, got " + value;
        }
        return Action(CuttingListAction{value});
    }
    // Only --line-ends is left, and its file name is taken as given, with no test of its
    // extension.
    return Action(LineEndsAction{value});
}

// An action with its value.
ParsedAction parse_action(const std::string& arg, const std::string& value) {
    // Each option is matched by its whole spelling, and the four workshop options are tested
    // first. An option that no test below matches ends the parse with "unknown action".
    if (arg == "--surface" || arg == "--plot" || arg == "--cutting-list" || arg == "--line-ends") {
        return parse_workshop_action(arg, value);
    }
    if (arg == "--click") {
        return as_action(parse_click(value));
    }
    if (arg == "--set" || arg == "--type") {
        return parse_field_action(arg, value);
    }
    if (arg == "--bridles") {
        return as_action(parse_bridles(value));
    }
    if (arg == "--state") {
        return Action(StateAction{value});
    }
    if (arg == "--export" || arg == "--import" || arg == "--vrml") {
        return parse_file_action(arg, value);
    }
    // --gltf and --obj share one action and are told apart by its format: MeshFormat::glb for
    // --gltf and obj otherwise.
    if (arg == "--gltf" || arg == "--obj") {
        if (value.empty()) {
            return arg + ": expected a file path";
        }
        return Action(MeshAction{value, arg == "--gltf" ? MeshFormat::glb : MeshFormat::obj});
    }
    if (arg == "--sweep") {
        return as_action(parse_sweep(value));
    }
    if (arg == "--trim") {
        return as_action(parse_trim(value));
    }
    if (arg == "--measured") {
        // Both branches are built as ParsedAction so that the conditional operator has a single
        // type; a bare string literal and an Action would share none.
        return value.empty() ? ParsedAction("--measured: expected a file path")
                             : ParsedAction(Action(MeasuredAction{value}));
    }
    if (arg == "--csv") {
        return value.empty() ? ParsedAction("--csv: expected a file path")
                             : ParsedAction(Action(CsvAction{value}));
    }
    return "unknown action " + arg;
}

}  // namespace

// Actions keep their order from the line. --help, -h and --version only set flags and the loop
// goes on, so later arguments are still checked and a bad one still returns its error. A repeated
// --decimal-mark keeps the last value.
Parsed parse_command_line(const std::vector<std::string>& args) {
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
        if (arg == "--undo" || arg == "--redo") {
            line.actions.push_back(UndoAction{arg == "--redo"});
            continue;
        }
        // An argument that needs a value but comes last has none. One starting with "--" is
        // reported as needing a value; anything else, such as a stray word, is reported as
        // unexpected.
        if (i + 1 >= args.size()) {
            return arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
        }
        // The next argument is taken as the value whatever it is, even one starting with "--". For
        // example, "--set --undo" gives the value "--undo", which is then refused for lacking "=".
        const std::string& value = args[++i];
        if (arg == "--decimal-mark") {
            if (value != "." && value != ",") {
                return "--decimal-mark: expected . or ,";
            }
            line.decimal_mark = value[0];
            continue;
        }
        ParsedAction action = parse_action(arg, value);
        if (auto* error = std::get_if<std::string>(&action)) {
            return *error;
        }
        line.actions.push_back(std::get<Action>(std::move(action)));
    }
    return line;
}

namespace {

// Undo, redo and the explorations that solve a copy of the kite.
void print_exploring_actions(std::ostream& out) {
    // Continuation lines are indented to the column where the help beside an option starts. An
    // option with a long argument, such as --sweep, has its help begin on the next line.
    out << "  --undo, --redo       Edit > Undo and Edit > Redo: one change back or forward\n"
           "  --sweep NAME=FROM:TO:STEP\n"
           "                       solve a copy of the kite for each value of one input from\n"
           "                       FROM to TO by STEP (cm, written with a point), each pasted\n"
           "                       into its field and the field left; the kite stays as it is.\n"
           "                       NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, or a bridle\n"
           "                       by row and number from the top, A1 to A12, B1 to B6, C1 to C8\n"
           "  --trim LINES[=KNOTS:STEP]\n"
           "                       a trim ladder on a copy of the kite: every line of LINES (C,\n"
           "                       the C row, or brake, the bridles with a brake box checked)\n"
           "                       shorter and longer by 1 to KNOTS times STEP cm (3 and 0.5)\n"
           "  --csv PATH           write the table of the last sweep or trim ladder (value,\n"
           "                       AoA_deg, thickness_pct, stopped, red_bridles) as\n"
           "                       comma-separated values (- for stdout)\n";
}

// The workshop: sizing, pictures, the cutting list and its line ends, measured lines.
void print_workshop_actions(std::ostream& out) {
    // The text ends with the layout of a line-ends file and a blank line, which sets the Options
    // heading apart from the actions.
    out << "  --surface M2         Options > Size for a surface: set A to the master size whose\n"
           "                       canopy has M2 square metres (the machine's notation)\n"
           "  --plot PATH          File > Save profile picture: the profiles as PATH.svg or\n"
           "                       PATH.png, 1600 pixels wide\n"
           "  --cutting-list PATH  File > Cutting list: every line to cut and the trim ladders\n"
           "                       of the C row and the brake lines, as PATH.csv (\",\" between\n"
           "                       columns, \";\" with a decimal comma) or PATH.pdf\n"
           "  --line-ends FILE     the line ends, tension and tolerance of FILE for the cutting\n"
           "                       lists that follow, instead of those the window keeps\n"
           "  --measured PATH.csv  File > Check measured lines: read the lengths measured on\n"
           "                       the built kite (the cutting list's CSV format, its\n"
           "                       \"measured (cm)\" or \"finished (cm)\" column), print each\n"
           "                       line off by more than the tolerance as \"name<TAB>design\n"
           "                       <TAB>measured<TAB>difference\" on stdout, then carry on\n"
           "                       with the measured kite (a new start, nothing to undo), so\n"
           "                       that --state after it writes the measured kite\n\n"
           "A line-ends file holds \"name = value\" lines, \"#\" starting a comment: the cm each\n"
           "end takes (knot = 4, sewn loop = 3, splice = 6, lark's head = 1, none = 0), the\n"
           "measuring tension in daN (tension = 5), the tolerance in cm (tolerance = 0.5), and\n"
           "a line's own ends, upper then lower (A3 = splice, knot; B primary 2 = knot, none).\n"
           "What the file leaves out keeps the default shown here.\n\n";
}

}  // namespace

// Writes fixed English text: the actions, then the options, then how messages, exit statuses and
// files are handled. The exploration and workshop parts of the action list come from the two
// helpers called in between.
void print_usage(std::ostream& out) {
    out << "Usage: hxr4c [--decimal-mark . | ,] [ACTION ...]\n"
           "Starts the Kestrin Para Wing (model 4C) calculator as its window does (start-up,\n"
           "then one redraw) and applies the actions left to right.\n\n"
           "Actions:\n"
           "  --click NAME         click a check box, an option button or the plot surface:\n"
           "                       Check_brake_A[10], Check_show_B, show_lines,\n"
           "                       bridling_Option[1], plot\n"
           "  --set NAME=TEXT      paste TEXT over the field's text, then leave it; a TEXT that\n"
           "                       is not a number the key filter lets through empties it\n"
           "  --type NAME=KEYS     enter a field (its text selected), type KEYS through the key\n"
           "                       filter, then leave it\n"
           "  --bridles C=N,B=M    choose the bridle counts in the Bridles dialog and press OK\n"
           "  --state PATH         write the whole control state as JSON (- for stdout)\n"
           "  --export PATH        File > Export: write the dimension file to PATH\n"
           "  --import PATH        File > Import: read the dimension file PATH\n"
           "  --vrml PATH          File > Render: write the kite's 3D model as a VRML world\n"
           "                       to PATH (no viewer is opened)\n"
           "  --gltf PATH          File > Export 3D model: write the kite's mesh as binary\n"
           "                       glTF 2.0 (.glb) to PATH\n"
           "  --obj PATH           the same as Wavefront OBJ, with its materials in the .mtl\n"
           "                       file of the same name beside it\n";
    // The helpers continue the Actions list, so they have to run after the first block and before
    // the Options heading.
    print_exploring_actions(out);
    print_workshop_actions(out);
    out << "Options:\n"
           "  --decimal-mark M     use M as the machine's decimal mark (default: the locale's)\n"
           "  --help               show this text\n"
           "  --version            show the program's version\n\n"
           "Each text the window would show in a message box goes to stderr as one line\n"
           "\"message: TEXT\". A usage error exits with status 2 before any action runs; a path\n"
           "that cannot be read or written exits with status 1 after its message.\n\n"
           "A file is replaced whole, or left as it was when the save fails. A link is followed;\n"
           "a device or a FIFO is written into (--state /dev/null, --export /dev/stdout) or read\n"
           "(--import /dev/stdin); a folder or a file you may not write is refused.\n";
    ;
}

}  // namespace hxr4c

/*
 * Holds hxr4c's command-line options as two fixed tables built at compile time. The first holds
 * the thirty actions, each with its argument placeholder, its help lines and the function that
 * parses its value into a step. The second holds the options that change no kite. The order of the
 * rows is the order --help lists them, so moving a row moves it in the help. action_table and
 * option_table hand out views of the tables, and find_action looks up an action's row by its exact
 * spelling. The help texts are marked under the "hxr4c::Usage" context, apart from the
 * "hxr4c::Message" context that user_text uses. They are split into lines by "\n" and carry no
 * padding, so setting them beside the option is left to whoever prints them.
 */
#include "cli/action_table.h"

#include <algorithm>
#include <array>

#include "cli/explore_actions.h"
#include "cli/file_actions.h"
#include "cli/kite_actions.h"
#include "cli/workshop_actions.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

// The help of each row is shown in the user's language by --help.
constexpr std::array kActions{
    ActionRow{"--click", "NAME",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "click a check box, an option button or the plot surface:\n"
                                 "Check_brake_A[10], Check_show_B, show_lines,\n"
                                 "bridling_Option[1], plot"),
              click_action},
    ActionRow{"--set", "NAME=TEXT",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "paste TEXT over the field's text, then leave it; a TEXT that\n"
                                 "is not a number the key filter lets through empties it"),
              set_action},
    ActionRow{"--type", "NAME=KEYS",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "enter a field (its text selected), type KEYS through the key\n"
                                 "filter, then leave it"),
              type_action},
    ActionRow{"--bridles", "C=N,B=M",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "choose the bridle counts in the Bridles dialog and press OK"),
              bridles_action},
    ActionRow{"--fit", "[ROWS]",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "Edit > Fit lengths to the profile: new lengths for rows B\n"
                                 "and C (ROWS: B, C or B,C; left out: the rows whose count\n"
                                 "or spacing changed or with a red length) that give each\n"
                                 "the profile of its last redraw with nothing red"),
              fit_action},
    ActionRow{"--state", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "write the whole state of the kite as JSON (- for stdout):\n"
                                 "every control, the model, the last redraw's results"),
              state_action},
    ActionRow{"--restore", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "bring back the kite of a state file written by --state or\n"
                                 "kept by the window, as one step --undo takes back"),
              restore_action},
    ActionRow{"--export", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage", "File > Export: write the dimension file to PATH"),
              export_action},
    ActionRow{"--import", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage", "File > Import: read the dimension file PATH"),
              import_action},
    ActionRow{"--vrml", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Render: write the kite's 3D model as a VRML world\n"
                                 "to PATH (no viewer is opened)"),
              vrml_action},
    ActionRow{"--gltf", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Export 3D model: write the kite's mesh as binary\n"
                                 "glTF 2.0 (.glb) to PATH"),
              gltf_action},
    ActionRow{"--obj", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "the same as Wavefront OBJ, with its materials in the .mtl\n"
                                 "file of the same name beside it"),
              obj_action},
    ActionRow{"--undo", "",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "Edit > Undo and Edit > Redo: one change back or forward"),
              undo_action},
    ActionRow{"--redo", "", "", redo_action},
    ActionRow{"--sweep", "NAME=FROM:TO:STEP",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "solve a copy of the kite for each value of one input from\n"
                                 "FROM to TO by STEP (cm, written with a point), each pasted\n"
                                 "into its field and the field left; the kite stays as it is.\n"
                                 "NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, or a bridle\n"
                                 "by row and number from the top, A1 to A12, B1 to B6, C1 to C8"),
              sweep_action},
    ActionRow{"--trim", "LINES[=KNOTS:STEP]",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "a trim ladder on a copy of the kite: every line of LINES (C,\n"
                                 "the C row, or brake, the bridles with a brake box checked)\n"
                                 "shorter and longer by 1 to KNOTS times STEP cm (3 and 0.5)"),
              trim_action},
    ActionRow{"--compare", "OTHER.HXR4C.txt",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Compare with: read the dimension file OTHER on a copy\n"
                                 "of the kite as --import would and print each input or result\n"
                                 "that differs as \"name<TAB>this<TAB>other<TAB>difference\",\n"
                                 "then each line to re-tie, cut or take off; the kite stays\n"
                                 "as it is. --csv after it writes the table and the lines\n"
                                 "(part, name, this, other, difference, percent, differs,\n"
                                 "change)"),
              compare_action},
    ActionRow{"--csv", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "write the table of the last sweep or trim ladder (value,\n"
                                 "AoA_deg, thickness_pct, stopped, red_bridles; the C ladder\n"
                                 "adds row C's own C_angle_deg and C_depth_pct) as\n"
                                 "comma-separated values (- for stdout)"),
              csv_action},
    ActionRow{"--surface", "M2",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "Options > Size for a surface: set A to the master size whose\n"
                                 "canopy has M2 square metres (the machine's notation)"),
              surface_action},
    ActionRow{"--plot", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Save profile picture: the profiles as PATH.svg or\n"
                                 "PATH.png, 1600 pixels wide"),
              plot_action},
    ActionRow{"--cutting-list", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Cutting list: every line to cut and the trim ladders\n"
                                 "of the C row and the brake lines, as PATH.csv (\",\" between\n"
                                 "columns, \";\" with a decimal comma) or PATH.pdf"),
              cutting_list_action},
    ActionRow{"--line-ends", "FILE",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "the line ends, tension and tolerance of FILE for the cutting\n"
                                 "lists that follow, instead of those the window keeps"),
              line_ends_action},
    ActionRow{"--measured", "PATH.csv",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Check measured lines: read the lengths measured on\n"
                                 "the built kite (the cutting list's CSV format, its\n"
                                 "\"measured (cm)\" or \"finished (cm)\" column), print each\n"
                                 "line off by more than the tolerance as \"name<TAB>design\n"
                                 "<TAB>measured<TAB>difference\" on stdout, then carry on\n"
                                 "with the measured kite (a new start, nothing to undo), so\n"
                                 "that --state after it writes the measured kite"),
              measured_action},
    ActionRow{"--materials", "FILE",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "the fabric, roll, line catalogue and wind of FILE (as\n"
                                 "Options > Materials and wind keeps them) for what follows,\n"
                                 "instead of those the window keeps"),
              materials_action},
    ActionRow{"--loads", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "each line's load at the design wind as PATH, a CSV: line,\n"
                                 "load (daN), the lightest catalogue line that holds it by the\n"
                                 "safety factor, its break strength (daN) and the margin"),
              loads_action},
    ActionRow{"--pattern", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Canopy pattern: the canopy's pieces at full size with\n"
                                 "their sewn and cut lines, tab marks, notches, darts and\n"
                                 "labels, as PATH.pdf (printed at 1:1), PATH.dxf (mm; layers\n"
                                 "CUT, SEW, MARK, TEXT) or PATH.svg"),
              pattern_action},
    ActionRow{"--paper", "A4|Letter|A3|sheet",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "the paper of the PDF patterns that follow: pages of A4,\n"
                                 "Letter or A3 to tape together, or the whole layout on one\n"
                                 "sheet (default: Letter where the locale measures in inches,\n"
                                 "else A4)"),
              paper_action},
    ActionRow{"--split-for-roll", "on|off",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "the patterns that follow with each piece wider than the roll\n"
                                 "of the materials in strips along the grain, as the fabric\n"
                                 "layout cuts them (default: off)"),
              split_for_roll_action},
    ActionRow{"--fabric-layout", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Fabric layout: the pieces laid on the fabric's roll,\n"
                                 "grain along it, wider ones in strips, with the length to\n"
                                 "buy, as PATH.svg, PATH.dxf (mm; the pattern's layers and\n"
                                 "ROLL) or PATH.pdf (one sheet)"),
              fabric_layout_action},
    ActionRow{"--buying-list", "PATH",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "File > Buying list: the fabric in metres at the roll's width,\n"
                                 "each catalogue line in metres (cut lengths + 10 %, rounded\n"
                                 "up), rings and swivel, the kite's mass, the least wind to\n"
                                 "fly and the pull from 2 to 14 m/s, as PATH.csv or PATH.pdf\n"
                                 "(printed, with the fabric layout pictured)"),
              buying_list_action},
};

// These are the three options the command line handles itself, so their rows carry no parse
// function. --decimal-mark takes the one value M, while --help and --version have an empty
// argument because they take none. --help shows them after all the actions. parse_command_line
// also takes -h for --help, and -h has no row of its own here.
constexpr std::array kOptions{
    OptionRow{"--decimal-mark", "M",
              HXR4C_TRANSLATABLE("hxr4c::Usage",
                                 "use M as the machine's decimal mark (default: the locale's)")},
    OptionRow{"--help", "", HXR4C_TRANSLATABLE("hxr4c::Usage", "show this text")},
    OptionRow{"--version", "", HXR4C_TRANSLATABLE("hxr4c::Usage", "show the program's version")},
};

}  // namespace

// The span covers all thirty rows of kActions and points into a static array, so it stays valid
// for the whole run and may be kept. The rows come in --help's order, from --click to
// --buying-list. A caller that prints help meets the --redo row with empty help, which belongs on
// the line of the --undo row before it.
std::span<const ActionRow> action_table() { return kActions; }

// Like action_table, this is a view of a static array that stays valid for the whole run. Its
// three rows are --decimal-mark, --help and --version, and find_action never returns any of them
// because they are not in kActions.
std::span<const OptionRow> option_table() { return kOptions; }

// The whole option text is compared, so the match is exact and case-sensitive. "--set" finds its
// row, while "--se", "--SET" or "--set=A=1" find nothing, because no prefix or abbreviation is
// taken. An empty string finds nothing either, since every row's option is non-empty. No two rows
// share an option, so the first match is the only one.
const ActionRow* find_action(std::string_view option) {
    // A linear search over the thirty rows stops at the first row whose option equals `option`.
    // The lambda captures the string_view by value, which copies only its pointer and length, not
    // the characters. std::find_if gives the end iterator when no row matches.
    const auto* row =
        std::find_if(kActions.begin(), kActions.end(),
                     [option](const ActionRow& each) { return each.option == option; });
    // The end iterator becomes nullptr, so callers test a single pointer. A found row is a pointer
    // into kActions, valid for the whole run and never to be freed. The caller then hands that
    // row's parse function the value, or an empty string for --undo and --redo, whose argument is
    // empty.
    return row == kActions.end() ? nullptr : row;
}

}  // namespace hxr4c

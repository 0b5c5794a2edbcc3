#pragma once
// The batch tool's command line: actions on the form model, taken left to right.

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "kite_mesh/mesh_format.h"
#include "wing_model/controls.h"

namespace hxr4c {

struct ClickAction {
    enum class Target { check, option, plot } target = Target::check;
    CheckId check{CheckName::show_lines};
    int option = 0;
    std::string name;
};
struct SetAction {
    FieldId field;
    std::string text;
    std::string name;
};
struct TypeAction {
    FieldId field;
    std::string keys;
    std::string name;
};
struct BridlesAction {
    std::string C_bridles;  // empty: keep the count the dialog opens with
    std::string B_bridles;
};
struct StateAction {
    std::string path;  // "-" for standard output
};
// File > Export and File > Import of the dimension file, with `path` chosen in the dialog.
struct ExportAction {
    std::string path;
};
struct ImportAction {
    std::string path;
};
// File > Render (VRML export) with `path` chosen in the dialog; no viewer is opened.
struct VrmlAction {
    std::string path;
};
// File > Export 3D model with `path` chosen in the dialog, in the format the option names.
struct MeshAction {
    std::string path;
    MeshFormat format = MeshFormat::glb;
};
// Edit > Undo (redo false) and Edit > Redo.
struct UndoAction {
    bool redo = false;
};
// A sweep of one input on a copy of the kite; the kite itself is left as it is.
struct SweepAction {
    std::string input;
    double from = 0, to = 0, step = 1;
};
// A trim ladder of the C row or the brake lines on a copy of the kite.
struct TrimAction {
    std::string lines;  // "C" or "brake"
    int knots = 3;
    double step = 0.5;
};
// The table of the last sweep or trim ladder as comma-separated values.
struct CsvAction {
    std::string path;  // "-" for standard output
};
// Options > Size for a surface with `surface` (m², the machine's notation) typed in its dialog.
struct SurfaceAction {
    std::string surface;
};
// File > Save profile picture with `path` chosen (.svg or .png).
struct PlotAction {
    std::string path;
    bool svg = false;  // by the name's extension; PNG otherwise
};
// File > Cutting list with `path` chosen (.csv or .pdf).
struct CuttingListAction {
    std::string path;
};
// The line ends of the file `path` for the cutting lists that follow, instead of the kept ones.
struct LineEndsAction {
    std::string path;
};
// File > Check measured lines with the CSV file `path` read: the lines off by more than the
// tolerance printed, and the kite made the measured kite.
struct MeasuredAction {
    std::string path;
};
using Action = std::variant<ClickAction, SetAction, TypeAction, BridlesAction, StateAction,
                            ExportAction, ImportAction, VrmlAction, MeshAction, UndoAction,
                            SweepAction, CsvAction, TrimAction, SurfaceAction, PlotAction,
                            CuttingListAction, LineEndsAction, MeasuredAction>;

struct CommandLine {
    std::vector<Action> actions;
    char decimal_mark = 0;  // 0: the machine's
    bool help = false;
    bool version = false;
};

// Parses the arguments; a usage error is returned as its one-line message.
std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args);

void print_usage(std::ostream& out);

}  // namespace hxr4c

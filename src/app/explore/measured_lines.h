#pragma once
// A built kite's lines checked against the design: each measured length beside the cutting
// list's finished length, flagged when it is off by more than the list's tolerance, and the
// measured kite (the design with the measured lengths typed in) solved on a copy, so that its
// profile, angle of attack and thickness can be compared with the design's. The calculator's own
// kite never changes.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/calculator.h"
#include "app/explore/sweep_step.h"
#include "workshop/measured_csv.h"

namespace hxr4c {

struct MeasuredLine {
    std::string name;
    std::string design;  // the finished length, the window's text
    std::optional<double> design_cm;
    std::optional<double> measured_cm;  // nothing while none is entered
    std::string measured;               // in the machine's notation
    std::string difference;             // measured − design with its sign, "+2.00"
    bool flagged = false;               // off by more than the tolerance
    bool typed = false;                 // the measured kite takes it (a secondary's does not)
};

struct MeasuredCheck {
    std::vector<MeasuredLine> lines;
    SweepStep design;    // the kite as the window shows it
    SweepStep measured;  // the measured kite
    std::string tolerance;
    CalculatorState measured_state;
    ProfilePicture design_picture;  // the profiles as each kite's redraw leaves them
    ProfilePicture measured_picture;
};

// Every line of the cutting list with nothing measured yet.
std::vector<MeasuredLine> design_lines(const Calculator& calculator,
                                       const WorkshopSettings& settings);

// The measured lengths by line name, read with the kite's decimal mark; what is wrong, naming the
// line, when a name is no line of the kite's list or a length is not a number of cm above 0.
std::variant<std::map<std::string, double>, std::string> measured_lengths(
    const std::vector<MeasuredLine>& lines, const MeasuredTexts& texts, char mark);

// The check of `measured` (by line name) against the calculator's kite. `visit` sees the solved
// measured kite.
MeasuredCheck check_measured_lines(const Calculator& calculator, const WorkshopSettings& settings,
                                   const std::map<std::string, double>& measured,
                                   const std::function<void(const Calculator&)>& visit = {});

// The window's "Read CSV…": a file chosen in the open dialog and read. Nothing when the dialog is
// cancelled, or when the file cannot be read or holds what is no measured length, which a message
// names.
std::optional<std::map<std::string, double>> read_measured_file(Platform& platform,
                                                                const Calculator& calculator,
                                                                const WorkshopSettings& settings);

}  // namespace hxr4c

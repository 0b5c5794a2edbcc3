#pragma once
// One input of the kite swept over a range of values, to see how the angle of attack and the
// thickness follow it. Each value is solved on a copy of the kite, never on the calculator's own,
// and reaches the copy as a user's typing would: pasted into the field, then the field left.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calculator.h"
#include "app/explore/sweep_step.h"

namespace hxr4c {

// The inputs a sweep can take: A, B_B, C_C, the primaries A_pri, B_pri and C_pri, handle, and a
// bridle by its row and its number in the window's table from 1 (B3 is the field B_length[2]).
std::optional<FieldId> sweep_input(std::string_view name);
// Every input `kite` offers as it stands: the fields that take the user's input, its bridles in
// use among them.
std::vector<std::string> sweep_inputs(const Kite& kite);
// What the window's caption calls an input: "B-B spacing" for B_B, "A primary" for A_pri,
// "Handle"; A and the bridles (B3) by their names.
std::string sweep_input_caption(std::string_view name);

// From `from` to `to` (both in cm) by `step`, the last value the one at or just below `to`.
struct SweepRange {
    double from = 0;
    double to = 0;
    double step = 1;
};
inline constexpr std::size_t kMaxSweepSteps = 20000;
// The values of a range; empty when it is not one (a step that is not positive, an end below the
// start, more than kMaxSweepSteps values, a number that is not finite).
std::vector<double> sweep_values(const SweepRange& range);

struct SweepTable {
    std::string input;
    std::vector<SweepStep> steps;
    bool shows_C_profile = false;  // the C ladder's: row C's own angle and depth beside AoA
};

// Sees each step's copy of the kite after its value was taken.
using SweepVisit = std::function<void(const SweepStep&, const Calculator&)>;

// The sweep of `input` over `range` from the kite `calculator` shows; the reason, as one line,
// when the input is not one of sweep_inputs or the range is not a range.
std::variant<SweepTable, std::string> run_sweep(const Calculator& calculator,
                                                std::string_view input, const SweepRange& range,
                                                const SweepVisit& visit = {});

// The table as comma-separated values with "." as the decimal mark whatever the machine's: the
// input's value, AoA in degrees and the thickness in percent (both empty for a stopped step),
// whether the redraw stopped (0 or 1), and the red bridles separated by blanks; the C ladder's
// table adds row C's angle in degrees and depth in percent.
std::string sweep_csv(const SweepTable& table);

// The Explore window's CSV export: the table saved where the user chooses in the file dialog. A
// cancelled dialog says nothing; a file that cannot be written is named in a message. Returns
// whether the file was written. The dialog's title says when the table is of an `earlier_kite`
// than the one the window shows now.
bool save_sweep_csv(Platform& platform, const SweepTable& table, bool earlier_kite = false);

}  // namespace hxr4c

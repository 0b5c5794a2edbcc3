#pragma once
// A trim ladder: the knot positions a builder can tie on a row of lines, each labelled with the
// angle of attack and the thickness the kite has when every line of the row is shortened or
// lengthened by that much. Two rows are laddered: the C row's bridles and the brake lines (the
// bridles whose brake box is checked). Each rung is solved on a copy of the kite, every line's
// new length typed into its field and the field left, as a user would.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calculator.h"
#include "app/explore/sweep.h"

namespace hxr4c {

enum class TrimLines { C_row, brake_lines };

// "C" and "brake", as the batch tool and the CSV name them.
std::string_view trim_lines_name(TrimLines lines);
std::optional<TrimLines> trim_lines(std::string_view name);

struct TrimRequest {
    TrimLines lines = TrimLines::C_row;
    int knots = 3;      // rungs on each side of the line as it is
    double step = 0.5;  // cm between knots
};
inline constexpr int kMaxTrimKnots = 50;

// The fields of the lines a ladder moves, in the kite as it stands.
std::vector<FieldId> trim_fields(const Kite& kite, TrimLines lines);

// The rungs from `knots` steps shorter to `knots` steps longer, each step's value the change in
// cm (0 is the kite as it is), in a table named "C_change" or "brake_change". The reason, as one
// line, when there is nothing to ladder (cascade bridling shows no bridle length to type, no
// brake box is checked) or the request is not one.
using TrimVisit = SweepVisit;
std::variant<SweepTable, std::string> trim_ladder(const Calculator& calculator,
                                                  const TrimRequest& request,
                                                  const TrimVisit& visit = {});

}  // namespace hxr4c

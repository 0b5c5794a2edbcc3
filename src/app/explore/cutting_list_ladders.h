#pragma once
// The trim ladders a cutting list carries, so that the builder has the knots for the C row and
// the brake lines at hand at the kite: the same ladders the Explore window and the batch tool
// make, at their usual ±3 knots of 0.5 cm.

#include <vector>

#include "app/calculator.h"
#include "app/explore/trim_ladder.h"
#include "workshop/cutting_list.h"

namespace hxr4c {

// A ladder as the list shows it, in the machine's notation.
TrimSection trim_section(const Kite& kite, TrimLines lines, double step,
                         const std::variant<SweepTable, std::string>& ladder);

// The C row's ladder and the brake lines', each solved on a copy of the calculator's kite.
std::vector<TrimSection> cutting_list_ladders(const Calculator& calculator);

}  // namespace hxr4c

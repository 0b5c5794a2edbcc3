#pragma once
// hxr4c --measured: the lengths measured on a built kite, read from a CSV file, checked against
// the design.

#include <optional>
#include <ostream>
#include <string>

#include "app/calculator.h"

namespace hxr4c {

// Prints each line off by more than the tolerance to `out` as "name, design, measured,
// difference" separated by tabs, and makes `calculator`'s kite the measured kite, a new start.
// Returns the exit status after a message on `err`, or nothing to go on.
std::optional<int> run_measured_check(Calculator& calculator, Platform& platform,
                                      const WorkshopSettings& settings, const std::string& path,
                                      std::ostream& out, std::ostream& err);

}  // namespace hxr4c

#include "cli/sweep_argument.h"

#include <cmath>
#include <optional>

#include "wing_model/number_chars.h"

namespace hxr4c {

namespace {

std::optional<double> number(std::string_view text) {
    return read_double(text, NumberSyntax::general);
}

}  // namespace

std::variant<SweepArgument, std::string> parse_sweep(const std::string& value) {
    const std::string usage = "--sweep: expected NAME=FROM:TO:STEP, got " + value;
    const size_t eq = value.find('=');
    if (eq == std::string::npos) {
        return usage;
    }
    SweepArgument sweep;
    sweep.input = value.substr(0, eq);
    if (!sweep_input(sweep.input)) {
        return "--sweep: no input is named " + sweep.input +
               " (A, B_B, C_C, A_pri, B_pri, C_pri, handle, A1 to A12, B1 to B6, C1 to C8)";
    }
    const std::string_view range = std::string_view(value).substr(eq + 1);
    const size_t first = range.find(':');
    const size_t second = first == std::string_view::npos ? first : range.find(':', first + 1);
    if (second == std::string_view::npos) {
        return usage;
    }
    const auto from = number(range.substr(0, first));
    const auto to = number(range.substr(first + 1, second - first - 1));
    const auto step = number(range.substr(second + 1));
    if (!from || !to || !step) {
        return usage;
    }
    sweep.range = {*from, *to, *step};
    if (sweep_values(sweep.range).empty()) {
        return "--sweep: " + std::string(range) +
               " is no range (a positive step, TO not below FROM, at most " +
               std::to_string(kMaxSweepSteps) + " values)";
    }
    return sweep;
}

std::variant<TrimRequest, std::string> parse_trim(const std::string& value) {
    const std::string usage =
        "--trim: expected C or brake, then =KNOTS:STEP if not 3:0.5, got " + value;
    TrimRequest trim;
    const size_t eq = value.find('=');
    const auto lines = trim_lines(value.substr(0, eq));
    if (!lines) {
        return usage;
    }
    trim.lines = *lines;
    if (eq == std::string::npos) {
        return trim;
    }
    const std::string_view ladder = std::string_view(value).substr(eq + 1);
    const size_t colon = ladder.find(':');
    if (colon == std::string_view::npos) {
        return usage;
    }
    const auto knots = number(ladder.substr(0, colon));
    const auto step = number(ladder.substr(colon + 1));
    if (!knots || !step || *knots != std::floor(*knots) || *knots < 1 || *knots > kMaxTrimKnots ||
        *step <= 0) {
        return usage;
    }
    trim.knots = static_cast<int>(*knots);
    trim.step = *step;
    return trim;
}

}  // namespace hxr4c

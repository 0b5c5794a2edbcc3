#pragma once
// How the ends of a line are made, and what each end takes of the line: the builder's own table,
// kept between runs. The cut length of a line is its finished length plus the allowance of each
// of its two ends.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "workshop/canopy_allowances.h"

namespace hxr4c {

enum class LineEnd : std::uint8_t { knot, sewn_loop, splice, larks_head, none };
inline constexpr std::array<LineEnd, 5> kLineEnds = {
    LineEnd::knot, LineEnd::sewn_loop, LineEnd::splice, LineEnd::larks_head, LineEnd::none};

// "knot", "sewn loop", "splice", "lark's head", "none".
std::string_view line_end_name(LineEnd end);
std::optional<LineEnd> parse_line_end(std::string_view name);

// The two ends of one line: at the canopy or junction above, at the anchor below.
struct LineEnds {
    LineEnd upper = LineEnd::sewn_loop;
    LineEnd lower = LineEnd::knot;
    friend bool operator==(const LineEnds&, const LineEnds&) = default;
};

struct WorkshopSettings {
    // Allowance of each end type in cm, in the order of kLineEnds.
    std::array<double, 5> allowance_cm{4.0, 3.0, 6.0, 1.0, 0.0};
    // The tension at which the lines are measured (daN), and the tolerance of a cut (± cm).
    double tension_daN = 5.0;
    double tolerance_cm = 0.5;
    // Ends chosen for single lines by their names in the list ("A3", "B primary 2"), instead of
    // the ends their kind of line has.
    std::map<std::string, LineEnds> line_ends;
    // What each edge of a canopy piece takes beyond its sewn line, mm.
    CanopyAllowances canopy;

    double allowance(LineEnd end) const { return allowance_cm.at(static_cast<size_t>(end)); }
    friend bool operator==(const WorkshopSettings&, const WorkshopSettings&) = default;
};

// The settings as a text file, one "name = value" a line ("knot = 4", "tension = 5",
// "A3 = splice, knot"), "#" starting a comment; numbers with "." or ",". What the text does not
// name keeps its default. A line that cannot be read is an error naming its number.
std::variant<WorkshopSettings, std::string> parse_workshop_settings(std::string_view text);
std::string workshop_settings_text(const WorkshopSettings& settings);

}  // namespace hxr4c

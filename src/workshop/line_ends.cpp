#include "workshop/line_ends.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "wing_model/number_text.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

// The names the settings file holds; the window shows them in its own language.
constexpr std::array<std::string_view, 5> kNames = {
    HXR4C_TRANSLATABLE("hxr4c::LineEnd", "knot"), HXR4C_TRANSLATABLE("hxr4c::LineEnd", "sewn loop"),
    HXR4C_TRANSLATABLE("hxr4c::LineEnd", "splice"),
    HXR4C_TRANSLATABLE("hxr4c::LineEnd", "lark's head"),
    HXR4C_TRANSLATABLE("hxr4c::LineEnd", "none")};

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A length or a tension: not negative, with either decimal mark.
std::optional<double> parse_amount(std::string_view text) {
    std::string value(text);
    std::replace(value.begin(), value.end(), ',', '.');
    const auto number = parse_number(value, '.');
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<LineEnds> parse_ends(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto upper = parse_line_end(trimmed(text.substr(0, comma)));
    const auto lower = parse_line_end(trimmed(text.substr(comma + 1)));
    if (!upper || !lower) {
        return std::nullopt;
    }
    return LineEnds{*upper, *lower};
}

// The canopy's allowances by their names in the settings text.
constexpr std::array<std::pair<std::string_view, double CanopyAllowances::*>, 4> kCanopyNames = {{
    {"seam allowance", &CanopyAllowances::seam_mm},
    {"hem allowance", &CanopyAllowances::hem_mm},
    {"leading edge allowance", &CanopyAllowances::leading_edge_mm},
    {"tip allowance", &CanopyAllowances::tip_mm},
}};

double* canopy_allowance(CanopyAllowances& allowances, std::string_view name) {
    for (const auto& [each, member] : kCanopyNames) {
        if (each == name) {
            return &(allowances.*member);
        }
    }
    return nullptr;
}

// One "name = value" line into the settings; false when it cannot be read.
bool apply_setting(WorkshopSettings& s, std::string_view name, std::string_view value) {
    if (const auto end = parse_line_end(name)) {
        const auto amount = parse_amount(value);
        if (amount) {
            s.allowance_cm.at(static_cast<size_t>(*end)) = *amount;
        }
        return amount.has_value();
    }
    if (double* canopy = canopy_allowance(s.canopy, name)) {
        const auto amount = parse_amount(value);
        if (amount) {
            *canopy = *amount;
        }
        return amount.has_value();
    }
    if (name == "tension" || name == "tolerance") {
        const auto amount = parse_amount(value);
        if (amount) {
            (name == "tension" ? s.tension_daN : s.tolerance_cm) = *amount;
        }
        return amount.has_value();
    }
    const auto ends = parse_ends(value);
    if (ends && !name.empty()) {
        s.line_ends[std::string(name)] = *ends;
    }
    return ends.has_value() && !name.empty();
}

std::string amount_text(double x) { return format_general(x, '.'); }

}  // namespace

std::string_view line_end_name(LineEnd end) { return kNames.at(static_cast<size_t>(end)); }

std::optional<LineEnd> parse_line_end(std::string_view name) {
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) {
        return std::nullopt;
    }
    return kLineEnds.at(static_cast<size_t>(it - kNames.begin()));
}

std::variant<WorkshopSettings, std::string> parse_workshop_settings(std::string_view text) {
    WorkshopSettings settings;
    int number = 0;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++number;
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos ||
            !apply_setting(settings, trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)))) {
            return "line " + std::to_string(number) + ": cannot read \"" + std::string(line) + "\"";
        }
    }
    return settings;
}

std::string workshop_settings_text(const WorkshopSettings& s) {
    std::ostringstream out;
    out << "# Line ends: what each end takes of the line, in cm\n";
    for (const LineEnd end : kLineEnds) {
        out << line_end_name(end) << " = " << amount_text(s.allowance(end)) << '\n';
    }
    out << "# The lines are measured at this tension (daN) and cut to this tolerance (± cm)\n"
        << "tension = " << amount_text(s.tension_daN) << '\n'
        << "tolerance = " << amount_text(s.tolerance_cm) << '\n'
        << "# The canopy pattern: what each kind of edge takes beyond its sewn line, in mm\n";
    for (const auto& [name, member] : kCanopyNames) {
        out << name << " = " << amount_text(s.canopy.*member) << '\n';
    }
    if (!s.line_ends.empty()) {
        out << "# Single lines with ends of their own: upper end, lower end\n";
    }
    for (const auto& [name, ends] : s.line_ends) {
        out << name << " = " << line_end_name(ends.upper) << ", " << line_end_name(ends.lower)
            << '\n';
    }
    return out.str();
}

}  // namespace hxr4c

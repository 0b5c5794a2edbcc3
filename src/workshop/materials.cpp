#include "workshop/materials.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "wing_model/number_text.h"
#include "wing_model/phrase.h"

namespace hxr4c {

namespace {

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

// A number with either decimal mark.
std::optional<double> parse_amount(std::string_view text) {
    std::string value(trimmed(text));
    std::replace(value.begin(), value.end(), ',', '.');
    return parse_number(value, '.');
}

std::string amount_text(double x) { return format_general(x, '.'); }

// The figures by their names in the text.
constexpr std::array<std::pair<std::string_view, double Materials::*>, 10> kFigures = {{
    {"fabric mass", &Materials::fabric_g_m2},
    {"roll width", &Materials::roll_width_cm},
    {"spare", &Materials::spare_percent},
    {"joining seam", &Materials::joining_seam_mm},
    {"safety factor", &Materials::safety_factor},
    {"design wind", &Materials::design_wind_m_s},
    {"air density", &Materials::air_density_kg_m3},
    {"C_L", &Materials::lift_coefficient},
    {"C_R", &Materials::resultant_coefficient},
    {"rings and swivel", &Materials::rings_swivel_g},
}};

// "name; break; g per 10 m; diameter".
std::optional<CatalogueLine> parse_catalogue_line(std::string_view text) {
    std::array<std::string_view, 4> parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t semicolon = text.find(';');
        if ((semicolon == std::string_view::npos) != (i + 1 == parts.size())) {
            return std::nullopt;
        }
        parts.at(i) = trimmed(text.substr(0, semicolon));
        text.remove_prefix(semicolon == std::string_view::npos ? text.size() : semicolon + 1);
    }
    const auto strength = parse_amount(parts[1]);
    const auto mass = parse_amount(parts[2]);
    const auto diameter = parse_amount(parts[3]);
    if (!strength || !mass || !diameter) {
        return std::nullopt;
    }
    return CatalogueLine{std::string(parts[0]), *strength, *mass, *diameter};
}

// One "name = value" line into the materials; false when it cannot be read.
bool apply_setting(Materials& m, std::string_view name, std::string_view value) {
    if (name == "fabric") {
        m.fabric = std::string(value);
        return true;
    }
    if (name == "line") {
        const auto line = parse_catalogue_line(value);
        if (line) {
            m.catalogue.push_back(*line);
        }
        return line.has_value();
    }
    for (const auto& [each, member] : kFigures) {
        if (each == name) {
            const auto amount = parse_amount(value);
            if (amount) {
                m.*member = *amount;
            }
            return amount.has_value();
        }
    }
    return false;
}

}  // namespace

// Typical figures of braided kite lines; docs/line-catalogue.md says where they come from.
std::vector<CatalogueLine> default_line_catalogue() {
    return {
        {"Dyneema braid 25 daN", 25, 1.2, 0.5},    {"Dyneema braid 45 daN", 45, 2.3, 0.7},
        {"Dyneema braid 75 daN", 75, 3.7, 0.9},    {"Dyneema braid 110 daN", 110, 5.6, 1.1},
        {"Dyneema braid 180 daN", 180, 9.0, 1.4},  {"Dyneema braid 350 daN", 350, 18, 2.0},
        {"polyester braid 27 daN", 27, 6.5, 1.0},  {"polyester braid 60 daN", 60, 14.5, 1.5},
        {"polyester braid 110 daN", 110, 26, 2.0},
    };
}

std::optional<std::string> materials_problem(const Materials& m) {
    if (!(m.fabric_g_m2 > 0)) {
        return materials_phrase::kNoFabricMass;
    }
    if (!(m.roll_width_cm > 0)) {
        return materials_phrase::kNoRollWidth;
    }
    if (!(m.safety_factor > 0 && m.design_wind_m_s > 0 && m.air_density_kg_m3 > 0 &&
          m.lift_coefficient > 0 && m.resultant_coefficient > 0)) {
        return materials_phrase::kNoFigure;
    }
    if (m.catalogue.empty()) {
        return materials_phrase::kNoLines;
    }
    for (size_t i = 0; i < m.catalogue.size(); ++i) {
        const CatalogueLine& line = m.catalogue[i];
        if (line.name.empty() || !(line.break_daN > 0) || !(line.g_per_10m > 0) ||
            !(line.diameter_mm > 0)) {
            return fill_phrase(materials_phrase::kBadLine, {std::to_string(i + 1)});
        }
    }
    // What may be 0 but never less: the spare, the seam and the rings.
    if (m.spare_percent < 0 || m.joining_seam_mm < 0 || m.rings_swivel_g < 0) {
        return materials_phrase::kNoFigure;
    }
    return std::nullopt;
}

std::variant<Materials, std::string> parse_materials(std::string_view text) {
    Materials materials;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return materials;
    }
    materials.catalogue.clear();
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
            !apply_setting(materials, trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)))) {
            return fill_phrase(materials_phrase::kCannotRead, {std::to_string(number), line});
        }
    }
    if (auto problem = materials_problem(materials)) {
        return *std::move(problem);
    }
    return materials;
}

std::string materials_text(const Materials& m) {
    std::ostringstream out;
    out << "# The canopy fabric and its mass per area (g/m²)\n"
        << "fabric = " << m.fabric << '\n';
    out << "# The roll: fabric mass g/m², width cm, spare %, joining seam of strips mm; the sums'\n"
        << "# figures: safety factor, design wind m/s, air density kg/m³, C_L, C_R, rings and\n"
        << "# swivel g\n";
    for (const auto& [name, member] : kFigures) {
        out << name << " = " << amount_text(m.*member) << '\n';
    }
    out << "# The line catalogue: name; break strength daN; mass g per 10 m; diameter mm\n";
    for (const CatalogueLine& line : m.catalogue) {
        out << "line = " << line.name << "; " << amount_text(line.break_daN) << "; "
            << amount_text(line.g_per_10m) << "; " << amount_text(line.diameter_mm) << '\n';
    }
    return out.str();
}

}  // namespace hxr4c

#pragma once
// What the kite is made of and the wind it is sized for: the canopy fabric, the roll it is cut
// from, the builder's catalogue of lines and the figures the weight, wind and load sums take.
// Kept with the line ends between runs, as a text of its own.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "wing_model/translatable.h"

namespace hxr4c {

// One line a builder can buy: its break strength, its mass and its diameter.
struct CatalogueLine {
    std::string name;
    double break_daN = 0;
    double g_per_10m = 0;
    double diameter_mm = 0;

    double kg_per_m() const { return g_per_10m / 10'000; }
    friend bool operator==(const CatalogueLine&, const CatalogueLine&) = default;
};

// A handful of common braided Dyneema and polyester kite lines (docs/line-catalogue.md).
std::vector<CatalogueLine> default_line_catalogue();

struct Materials {
    std::string fabric = "ripstop nylon";
    double fabric_g_m2 = 40;
    double roll_width_cm = 150;
    double spare_percent = 10;
    // What each side of a seam joining two strips of a piece wider than the roll takes, mm.
    double joining_seam_mm = 10;
    std::vector<CatalogueLine> catalogue = default_line_catalogue();
    // Break strength over load that every line must have at the design wind.
    double safety_factor = 4;
    double design_wind_m_s = 8;
    double air_density_kg_m3 = 1.225;
    double lift_coefficient = 0.8;       // C_L
    double resultant_coefficient = 1.0;  // C_R
    double rings_swivel_g = 30;

    friend bool operator==(const Materials&, const Materials&) = default;
};

// What a materials text or a catalogue can be wrong with, in English with the line's number or
// name in %1. The window shows them in the builder's language.
namespace materials_phrase {
inline constexpr const char* kCannotRead =
    HXR4C_TRANSLATABLE("hxr4c::Materials", "line %1: cannot read \"%2\"");
inline constexpr const char* kNoLines =
    HXR4C_TRANSLATABLE("hxr4c::Materials", "the line catalogue holds no line");
inline constexpr const char* kBadLine =
    HXR4C_TRANSLATABLE("hxr4c::Materials",
                       "line %1 of the catalogue needs a name, and a break strength, mass and "
                       "diameter of more than 0");
inline constexpr const char* kNoFabricMass =
    HXR4C_TRANSLATABLE("hxr4c::Materials", "the fabric's mass per area must be more than 0 g/m²");
inline constexpr const char* kNoRollWidth =
    HXR4C_TRANSLATABLE("hxr4c::Materials", "the roll's width must be more than 0 cm");
inline constexpr const char* kNoFigure =
    HXR4C_TRANSLATABLE("hxr4c::Materials",
                       "the safety factor, the design wind, the air density, C_L and C_R must "
                       "each be more than 0");
inline constexpr std::array<const char*, 6> kMaterialsPhrases = {
    kCannotRead, kNoLines, kBadLine, kNoFabricMass, kNoRollWidth, kNoFigure};
}  // namespace materials_phrase
using materials_phrase::kMaterialsPhrases;

// Why the materials cannot be used (a phrase above, filled in), nothing when they can: every
// mass, width and figure above 0, and at least one line in the catalogue.
std::optional<std::string> materials_problem(const Materials& materials);

// The materials as a text file, one "name = value" a line ("fabric mass = 40"), each catalogue
// line as "line = name; break daN; g per 10 m; diameter mm", "#" starting a comment; numbers
// with "." or ",". What the text does not name keeps its default, but a text that names anything
// brings its own catalogue. An empty text gives the defaults; a line that cannot be read, or
// materials that cannot be used, is an error saying why.
std::variant<Materials, std::string> parse_materials(std::string_view text);
std::string materials_text(const Materials& materials);

}  // namespace hxr4c

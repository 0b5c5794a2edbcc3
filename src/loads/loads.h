#pragma once
// Will it fly, will it hold: the kite's canopy area and mass, the least wind it flies in, what it
// pulls, each line's share of the pull and the lightest line of the catalogue that holds it. Each
// sum is made here and only here; the window, the batch tool and the files show what it finds.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kite_mesh/kite_mesh.h"
#include "loads/attachments.h"
#include "pattern/pattern.h"
#include "wing_model/translatable.h"
#include "workshop/cutting_list.h"
#include "workshop/materials.h"

namespace hxr4c {

inline constexpr double kGravity = 9.80665;  // m/s²
inline constexpr double kNewtonsPerDaN = 10;

// The pieces' areas, m²: each piece as often as it is cut (the side wing twice).
struct PatternAreas {
    double sewn_m2 = 0;  // S
    double cut_m2 = 0;
};
PatternAreas pattern_areas(const Pattern& pattern);

// How many of the piece are cut: the side wing twice (once mirrored), the centre panel once.
int pieces_cut(const Piece& piece);

// F = ½·ρ·v²·S·C_R in N, and the least wind to fly, v_min = √(2·m·g / (ρ·S·C_L)) in m/s.
double pull_N(const Materials& materials, double S_m2, double wind_m_s);
double least_wind_m_s(const Materials& materials, double S_m2, double mass_kg);

// The canopy's area nearest each attachment point, as a share of the whole canopy: each small
// piece of every surface goes to its nearest point, and a line's two points (either side of the
// kite) share alike, as the kite is the same on both sides. The shares sum to 1.
std::vector<double> tributary_shares(std::span<const MeshSurface> canopy,
                                     std::span<const AttachmentPoint> points);

// The canopy cut into the parts each line carries: one surface for each line sewn to it, named
// by the line, its parts on both sides of the kite, in the order of the lines' first points.
std::vector<MeshSurface> canopy_by_line(std::span<const MeshSurface> canopy,
                                        std::span<const AttachmentPoint> points);

// The kite's mesh as the last redraw left it with its canopy cut so; a ModelFailure when it has
// no 3D model.
KiteMesh carried_canopy_mesh(const Kite& kite, const ProfileResults& results);

// The lightest line of the catalogue whose break strength is at least the safety factor times
// `load_daN` (of two as light, the stronger); nothing when none is that strong.
std::optional<CatalogueLine> lightest_line(const Materials& materials, double load_daN);

struct LineLoad {
    std::string name;  // as the cutting list names it; "flying line" last
    double share = 0;  // of the pull, for one of the line (one side of the kite)
    double load_daN = 0;
    std::optional<CatalogueLine> chosen;
    // Break strength over load: at least the safety factor where a line is chosen.
    double margin() const { return chosen ? chosen->break_daN / load_daN : 0; }
};

struct KiteLoads {
    PatternAreas areas;
    double fabric_kg = 0;
    double lines_kg = 0;
    double rings_kg = 0;
    double mass_kg = 0;
    double least_wind_m_s = 0;
    double design_wind_m_s = 0;
    double design_pull_N = 0;
    std::vector<std::pair<double, double>> pulls;  // wind m/s, pull N: 2 to 14 m/s and the design
    std::vector<AttachmentPoint> points;
    std::vector<double> shares;  // of each point
    std::vector<LineLoad> lines;
};

inline constexpr const char* kFlyingLine = HXR4C_TRANSLATABLE("hxr4c::Loads", "flying line");

// The sums for a kite from its pattern, its 3D model's canopy and attachment points and its
// cutting list (the cut lengths and which lines are brake lines), with these materials.
KiteLoads kite_loads(const PatternAreas& areas, std::span<const MeshSurface> canopy,
                     const Attachments& attachments, const CuttingList& list,
                     const Materials& materials);

// The same for the kite as the last redraw left it: a ModelFailure or a PatternFailure when it
// has no 3D model or no pattern.
KiteLoads kite_loads(const Kite& kite, const ProfileResults& results, const CuttingList& list,
                     const CanopyAllowances& allowances, const Materials& materials);

// The lines no catalogue line holds, each as a phrase naming the line and its load.
namespace loads_phrase {
inline constexpr const char* kTooWeak = HXR4C_TRANSLATABLE(
    "hxr4c::Loads", "No line of the catalogue holds %1: it carries %2 daN at the design wind.");
inline constexpr const char* kGlance = HXR4C_TRANSLATABLE(
    "hxr4c::Loads", "%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · flying line %5 daN");
inline constexpr const char* kGlanceNoLine = HXR4C_TRANSLATABLE(
    "hxr4c::Loads", "%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · no flying line holds it");
}  // namespace loads_phrase

// A sentence as a phrase and its parts, numbers with the machine's mark: the faces translate the
// phrase and put the parts back.
struct Said {
    const char* phrase = "";
    std::vector<std::string> parts;
    std::string english() const;
};

// Each line none of the catalogue holds (kTooWeak: its name and its load).
std::vector<Said> too_weak_lines(const KiteLoads& loads, char mark);

// The line at a glance: kGlance, or kGlanceNoLine when no flying line holds the pull.
Said glance(const KiteLoads& loads, char mark);

}  // namespace hxr4c

#pragma once
// Two kites side by side: every input of the one against the other's, the results of both, the
// lines a builder re-ties or cuts anew to make the first kite into the second, and both kites'
// profiles at one scale. Neither kite changes: the comparison reads two calculators.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/explore/sweep_step.h"
#include "profile/display_list.h"
#include "wing_model/translatable.h"
#include "workshop/line_ends.h"

namespace hxr4c {

// What a row of the table holds.
enum class CompareRowKind : std::uint8_t { mode, count, length, brake, result };

// One row of the table: an input, or a result of the redraw. The texts are as the window shows
// them, with the machine's decimal mark; the words of a mode or a brake box are English,
// translated where they are shown.
struct CompareRow {
    CompareRowKind kind = CompareRowKind::length;
    std::string name;        // "A", "B_B", "A3", "A3 brake", "C bridles", "bridling", "AoA"
    std::string first;       // the first kite's value; empty where it has no such input
    std::string second;      // the second kite's
    std::string difference;  // second − first with its sign; empty where it is no number
    std::string percent;     // of the first kite's length, "+8.70%"; lengths only
    bool differs = false;
    // The numbers of the cells, for the CSV; nothing where a cell is no number.
    std::optional<double> first_value;
    std::optional<double> second_value;
    int decimals = 2;
};

// The words a mode's or a brake box's cells hold.
inline constexpr const char* kStandardWord = HXR4C_TRANSLATABLE("hxr4c::Compare", "standard");
inline constexpr const char* kCascadeWord = HXR4C_TRANSLATABLE("hxr4c::Compare", "cascade");
inline constexpr const char* kCheckedWord = HXR4C_TRANSLATABLE("hxr4c::Compare", "checked");
inline constexpr const char* kClearWord = HXR4C_TRANSLATABLE("hxr4c::Compare", "clear");
inline constexpr const char* kNotSolvedWord = HXR4C_TRANSLATABLE("hxr4c::Compare", "not solved");
inline constexpr std::array kCompareWords{kStandardWord, kCascadeWord, kCheckedWord, kClearWord,
                                          kNotSolvedWord};

// The names of the rows that are no field's name, in English; the window shows them translated.
namespace compare_row {
inline constexpr const char* kBridling = HXR4C_TRANSLATABLE("hxr4c::Compare", "bridling");
inline constexpr const char* kRed = HXR4C_TRANSLATABLE("hxr4c::Compare", "red bridles");
inline constexpr const char* kCount = HXR4C_TRANSLATABLE("hxr4c::Compare", "%1 bridles");
inline constexpr const char* kBrake = HXR4C_TRANSLATABLE("hxr4c::Compare", "%1 brake");
inline constexpr const char* kAoA = HXR4C_TRANSLATABLE("hxr4c::Compare", "AoA");
inline constexpr const char* kThickness = HXR4C_TRANSLATABLE("hxr4c::Compare", "Thickness");
}  // namespace compare_row
// "red bridles" before "%1 bridles", which it would match too.
inline constexpr std::array kCompareRowNames{compare_row::kBridling, compare_row::kRed,
                                             compare_row::kCount,    compare_row::kBrake,
                                             compare_row::kAoA,      compare_row::kThickness};

// What a builder does to a line of the first kite to have the second's.
enum class LineChange : std::uint8_t {
    retie,    // the cut length differs: knotted anew
    recut,    // its kind or its ends differ: cut anew
    added,    // only the second kite has it
    missing,  // only the first kite has it: taken off
};

// The sentences of the list, in English with the line's name and lengths in their places.
namespace compare_phrase {
inline constexpr const char* kRetie = HXR4C_TRANSLATABLE("hxr4c::Compare", "%1: %2 cm, re-tie");
inline constexpr const char* kRecut =
    HXR4C_TRANSLATABLE("hxr4c::Compare", "%1: other line type or ends, re-cut at %2 cm");
inline constexpr const char* kAdded =
    HXR4C_TRANSLATABLE("hxr4c::Compare", "%1: added, cut at %2 cm");
inline constexpr const char* kMissing =
    HXR4C_TRANSLATABLE("hxr4c::Compare", "%1: missing, take it off");
}  // namespace compare_phrase
inline constexpr std::array kComparePhrases{compare_phrase::kRetie, compare_phrase::kRecut,
                                            compare_phrase::kAdded, compare_phrase::kMissing};

struct LineToChange {
    LineChange change = LineChange::retie;
    std::string name;        // as the cutting list names it, "A3", "B primary 2"
    std::string first_cut;   // cm, the first kite's cut length; empty when it has no such line
    std::string second_cut;  // the second kite's
    std::string difference;  // second − first, "+1.20"; for a line both kites have
    std::string text;        // "A3: +1.20 cm, re-tie"
};

// Both kites' profiles as drawing operations, each starting with the same logical rectangle, so
// that played one over the other they lie at one scale.
struct ProfileOverlay {
    DisplayList first;
    DisplayList second;
};

struct KiteComparison {
    std::string first_name;
    std::string second_name;
    std::vector<CompareRow> rows;  // the changed rows first, each part in the window's order
    SweepStep first_results;       // AoA, thickness and red bridles of each
    SweepStep second_results;
    std::vector<LineToChange> lines;  // in the first kite's cutting list's order, added ones last
    ProfileOverlay profiles;
    // The cutting lists could not be made (a profile not solved in cascade bridling).
    bool lines_unknown = false;

    bool same() const;  // no row differs and no line changes
};

// `first` against `second`, named as the window and the CSV name them.
KiteComparison compare_kites(const Calculator& first, const std::string& first_name,
                             const Calculator& second, const std::string& second_name,
                             const WorkshopSettings& settings);

// The two drawings at one scale: each one's logical rectangle replaced by the smallest that
// holds both.
ProfileOverlay overlay_profiles(const DisplayList& first, const DisplayList& second);

// The table and the list as comma-separated values with a point as the decimal mark: a line
// "what,name,first,second,difference,percent" for each row (what: input or result, and
// "differs" after it), then each line to change.
std::string comparison_csv(const KiteComparison& comparison);

}  // namespace hxr4c

#pragma once
// The kite a comparison is made with: a dimension file read with the import's rules into a copy
// of the kite, a kept kite (what File > Reopen a kite… lists), or the kite as it was before the
// changes since it was opened, imported or last exported. The calculator's own kite never changes
// while another is read; File > Compare with…'s "Open the other kite" brings it over as one step.

#include <optional>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/explore/kite_compare.h"
#include "wing_model/translatable.h"

namespace hxr4c {

struct OtherKite {
    std::string name;  // the file's name, the kept kite's summary, or kBeforeChanges
    CalculatorState state;
    std::vector<std::string> messages;  // what reading it said, in English
};

inline constexpr const char* kThisKite = HXR4C_TRANSLATABLE("hxr4c::Compare", "this kite");
inline constexpr const char* kBeforeChanges =
    HXR4C_TRANSLATABLE("hxr4c::Compare", "the kite before my changes");

// The dimension file `file`, imported into a copy of `calculator`'s kite as File > Import would
// import it. What the import says is kept with the kite. A file that cannot be read, or whose
// import stops before its end, is nothing: the platform's messages have said why, in the import's
// words.
std::optional<OtherKite> read_other_dimension_file(const Calculator& calculator, Platform& platform,
                                                   const ChosenFile& file);

// The same for a file chosen in the import's dialog; nothing when it is cancelled.
std::optional<OtherKite> choose_other_dimension_file(const Calculator& calculator,
                                                     Platform& platform);

// A kept kite's state file, named `name`; nothing when it cannot be read or is refused, as File >
// Reopen a kite… says it.
std::optional<OtherKite> read_other_kept_kite(const Calculator& calculator, Platform& platform,
                                              const std::string& path, std::string name);

// The kite as it was when `calculator`'s was started, opened, imported or last exported.
OtherKite kite_before_changes(const Calculator& calculator);

// `calculator`'s kite, named `this_name`, against `other`; with `swapped` the other kite is the
// first of the two.
KiteComparison compare_with(const Calculator& calculator, const std::string& this_name,
                            const OtherKite& other, const WorkshopSettings& settings,
                            bool swapped = false);

// "Export CSV…": the comparison saved as comparison_csv writes it, in a file chosen in the
// save dialog. False when the dialog is cancelled or the file could not be written (said).
bool save_comparison_csv(Platform& platform, const KiteComparison& comparison);

}  // namespace hxr4c

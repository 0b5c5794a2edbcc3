#pragma once
// The canopy pattern of a kite as its last redraw left it: the pieces from the planform fields
// and the solver's canopy steps, with their cut lines, marks and labels, laid out side by side.

#include "pattern/pattern.h"
#include "profile/profile_results.h"
#include "wing_model/kite.h"
#include "wing_model/translatable.h"
#include "wing_model/translate.h"

namespace hxr4c {

// The kite's name on the labels, in the builder's language as the window's caption says it.
inline constexpr const char* kKiteName =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "Kestrin Para Wing (model 4C)");

// A kite whose pattern cannot be built (no 3D model, a bridle point off the fabric, darts that do
// not fit) is a PatternFailure that says why in a builder's words.
// The words written on the pieces are in the builder's language (`translate`); the pieces keep
// their names in English.
Pattern canopy_pattern(const Kite& kite, const ProfileResults& results,
                       const CanopyAllowances& allowances, const Translate& translate = {});

// The gap between two laid-out pieces' cut lines and the margin round the layout, mm.
inline constexpr double kLayoutGapMm = 30;
inline constexpr double kLayoutMarginMm = 10;

// Places the pieces left to right with their trailing edges level, the layout starting at the
// margin, and sets its extent.
void lay_out(Pattern& pattern);

}  // namespace hxr4c

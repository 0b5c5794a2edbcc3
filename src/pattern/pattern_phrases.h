#pragma once
// The phrases a PatternFailure says, in English with a line's name, a piece's name or a lower
// layer's own reason in place of %1. The window shows them in the builder's language
// (app/phrase_text.h), the piece's name translated too.

#include <array>

#include "wing_model/translatable.h"

namespace hxr4c {

namespace pattern_phrase {
inline constexpr const char* kNoRowA =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "row A has no bridle, so the canopy has no length");
inline constexpr const char* kDartSizes =
    HXR4C_TRANSLATABLE("hxr4c::Pattern",
                       "the darts cannot be drawn: their opening K, spacing L and length M must "
                       "be more than 0, and their tapered point N no longer than M");
inline constexpr const char* kDartsOverlap =
    HXR4C_TRANSLATABLE("hxr4c::Pattern",
                       "the darts do not fit side by side across the centre panel: each opening "
                       "K must be narrower than their spacing L");
inline constexpr const char* kDartsTooLong = HXR4C_TRANSLATABLE(
    "hxr4c::Pattern", "the darts are longer than the centre panel behind its nose");
inline constexpr const char* kNoseTabOff =
    HXR4C_TRANSLATABLE("hxr4c::Pattern",
                       "the first A bridle is tied at the nose T in from each side edge: T must be "
                       "0 or more and less than half the centre panel's width B");
inline constexpr const char* kNoWidth =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "the centre panel's width B must be more than 0");
inline constexpr const char* kWingCrosses =
    HXR4C_TRANSLATABLE("hxr4c::Pattern",
                       "the side wing's outline crosses itself: its edge F, its back edge G and "
                       "row A's length do not make a wing");
inline constexpr const char* kBeyondTip =
    HXR4C_TRANSLATABLE("hxr4c::Pattern",
                       "bridle %1 would be sewn beyond the wing tip: row B is longer than the "
                       "wing's edge F");
inline constexpr const char* kOutsideWing = HXR4C_TRANSLATABLE(
    "hxr4c::Pattern", "bridle %1 would be sewn outside the side wing: row C runs past its edge");
inline constexpr const char* kNoModel =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "the kite has no 3D model: %1");
inline constexpr const char* kUnreadable =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "a dimension of the kite cannot be read: %1");
inline constexpr const char* kNoCutLine =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "the %1's allowances do not make one cut line");
inline constexpr const char* kCutCrosses =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "the %1's cut line crosses itself");
inline constexpr const char* kRollTooNarrow =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "the roll must be wider than two joining seam allowances");
inline constexpr const char* kNotOnRoll =
    HXR4C_TRANSLATABLE("hxr4c::Pattern", "the pieces could not be laid on the roll");
}  // namespace pattern_phrase

inline constexpr std::array kPatternPhrases{
    pattern_phrase::kNoRowA,       pattern_phrase::kDartSizes,     pattern_phrase::kDartsOverlap,
    pattern_phrase::kDartsTooLong, pattern_phrase::kNoWidth,       pattern_phrase::kWingCrosses,
    pattern_phrase::kBeyondTip,    pattern_phrase::kOutsideWing,   pattern_phrase::kNoModel,
    pattern_phrase::kUnreadable,   pattern_phrase::kNoCutLine,     pattern_phrase::kCutCrosses,
    pattern_phrase::kNoseTabOff,   pattern_phrase::kRollTooNarrow, pattern_phrase::kNotOnRoll};

}  // namespace hxr4c

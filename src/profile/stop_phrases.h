#pragma once
// Why a redraw stopped, in a builder's words. Each reason is one of these phrases, in English,
// with the line's or the row's name ("A1", "C") in place of its %1. The phrases are marked for
// translation; a face shows a reason in the builder's language by finding its phrase again
// (app/phrase_text.h), so that files and the batch tool's state keep the English words.

#include <array>

#include "wing_model/translatable.h"

namespace hxr4c {

namespace stop_phrase {
inline constexpr const char* kNose =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "%1 cannot reach the nose");
inline constexpr const char* kCanopyPoint =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "%1 cannot reach its point on the canopy");
inline constexpr const char* kHandle =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "the Handle cannot reach the brake lines");
inline constexpr const char* kPrimary =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "the %1 primary cannot reach its bridles");
inline constexpr const char* kCascade = HXR4C_TRANSLATABLE(
    "hxr4c::Reason", "the cascade lengths cannot be worked out from these bridles");
inline constexpr const char* kDrawing =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "the profiles cannot be drawn from these lengths");
inline constexpr const char* kMeasures =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "AoA and thickness cannot be measured on these profiles");
inline constexpr const char* kSolving =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "the profiles cannot be worked out from these lengths");
}  // namespace stop_phrase

inline constexpr std::array kStopPhrases{stop_phrase::kNose,     stop_phrase::kCanopyPoint,
                                         stop_phrase::kHandle,   stop_phrase::kPrimary,
                                         stop_phrase::kCascade,  stop_phrase::kDrawing,
                                         stop_phrase::kMeasures, stop_phrase::kSolving};

}  // namespace hxr4c

#pragma once
// What the import says is wrong in a dimension file, in English with the line's number and what
// it expected in the places %1, %2, %3. The words are the calculator's as they have always been
// (two blanks before "TAB" where a bridle line lacks one); the window shows them in the user's
// language (app/phrase_text.h).

#include <array>

#include "wing_model/translatable.h"

namespace hxr4c {

namespace import_phrase {
inline constexpr const char* kSignature =
    HXR4C_TRANSLATABLE("hxr4c::Import", "incorrect import file format : expected string (%1)");
inline constexpr const char* kLabel =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected %2 = string");
inline constexpr const char* kValueTab =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected TAB between fields");
inline constexpr const char* kBridleTab =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected  TAB between fields");
inline constexpr const char* kNumeric =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected numeric value");
inline constexpr const char* kPositive =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected positive value");
inline constexpr const char* kCount =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected %2 bridles number from 1 to %3");
inline constexpr const char* kBrake =
    HXR4C_TRANSLATABLE("hxr4c::Import", "error line %1 : expected  0 or 1 for brake value");
}  // namespace import_phrase

inline constexpr std::array kImportPhrases{import_phrase::kSignature, import_phrase::kLabel,
                                           import_phrase::kValueTab,  import_phrase::kBridleTab,
                                           import_phrase::kNumeric,   import_phrase::kPositive,
                                           import_phrase::kCount,     import_phrase::kBrake};

}  // namespace hxr4c

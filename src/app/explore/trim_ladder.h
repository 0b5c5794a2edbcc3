#pragma once
// A trim ladder: the knot positions a builder can tie on a row of lines, each labelled with the
// angle of attack and the thickness the kite has when every line of the row is shortened or
// lengthened by that much. Two rows are laddered: the C row's bridles and the brake lines (the
// bridles whose brake box is checked). Each rung is solved on a copy of the kite, every line's
// new length typed into its field and the field left, as a user would.

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calculator.h"
#include "app/explore/sweep.h"
#include "wing_model/translatable.h"

namespace hxr4c {

enum class TrimLines { C_row, brake_lines };

// "C" and "brake", as the batch tool and the CSV name them.
std::string_view trim_lines_name(TrimLines lines);
std::optional<TrimLines> trim_lines(std::string_view name);

struct TrimRequest {
    TrimLines lines = TrimLines::C_row;
    int knots = 3;      // rungs on each side of the line as it is
    double step = 0.5;  // cm between knots
};
inline constexpr int kMaxTrimKnots = 50;

// Why there is no ladder, in English with a number or a field's name in place of %1; the
// faces show them in the user's language (app/phrase_text.h).
namespace ladder_phrase {
inline constexpr const char* kKnots = HXR4C_TRANSLATABLE(
    "hxr4c::Reason", "a ladder has 1 to %1 knots on each side and a positive step");
inline constexpr const char* kCascade =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "the C bridles take no typed length in cascade bridling");
inline constexpr const char* kNoBrake =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "no brake line to trim: no brake box is checked");
inline constexpr const char* kNoLength =
    HXR4C_TRANSLATABLE("hxr4c::Reason", "%1 shows no length to trim");
}  // namespace ladder_phrase
inline constexpr std::array kLadderPhrases{ladder_phrase::kKnots, ladder_phrase::kCascade,
                                           ladder_phrase::kNoBrake, ladder_phrase::kNoLength};

// The fields of the lines a ladder moves, in the kite as it stands.
std::vector<FieldId> trim_fields(const Kite& kite, TrimLines lines);

// The rungs from `knots` steps shorter to `knots` steps longer, each step's value the change in
// cm (0 is the kite as it is), in a table named "C_change" or "brake_change". The reason, as one
// line, when there is nothing to ladder (cascade bridling shows no bridle length to type, no
// brake box is checked) or the request is not one.
using TrimVisit = SweepVisit;
std::variant<SweepTable, std::string> trim_ladder(const Calculator& calculator,
                                                  const TrimRequest& request,
                                                  const TrimVisit& visit = {});

}  // namespace hxr4c

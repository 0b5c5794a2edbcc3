#pragma once
// The rules of the bridle count dialog `frmbridles`: which counts it offers for rows C and B, what
// it shows when it opens, and what OK applies.

#include <array>
#include <string>
#include <string_view>

#include "wing_model/kite.h"

namespace hxr4c {

inline constexpr std::array<std::string_view, 4> kCBridlesItems = {"5", "6", "7", "8"};
inline constexpr std::array<std::string_view, 3> kBBridlesItems = {"4", "5", "6"};

// The texts the two lists show when the dialog opens: the current counts.
struct BridleCountTexts {
    std::string C_bridles;
    std::string B_bridles;
};
BridleCountTexts bridle_counts_on_open(const WingModel& model);

// Whether a text is one of a list's items.
bool is_c_bridles_item(std::string_view text);
bool is_b_bridles_item(std::string_view text);

// OK: applies both counts, shows the live fields and brake boxes of rows C and B and hides the
// rest, gives the bridles shown again their lengths at the kite's size, and rewrites C_C and B_B
// for the new counts with their references. Texts outside the lists change nothing and return
// false. Does not redraw. An unreadable E or F is a RunFailure that ends OK there.
bool apply_bridle_counts(Kite& kite, std::string_view c_text, std::string_view b_text);

}  // namespace hxr4c

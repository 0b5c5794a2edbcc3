#pragma once
// Numbers as the window shows them: the kite's lengths live as field texts, written with the
// machine's decimal mark and read back from them.

#include <optional>
#include <string>
#include <string_view>

namespace hxr4c {

// Text of x with `decimals` decimals, at least one integer digit, no digit grouping, a leading
// "-" for negatives and `mark` as the decimal mark ("##0.00" for two decimals). Halves round away
// from zero on the value's 15-significant-digit decimal form, so 2.345 gives 2.35.
std::string format_fixed(double x, int decimals, char mark);

// The "##0.00" pattern every length is shown with.
inline std::string format_length(double x, char mark) { return format_fixed(x, 2, mark); }

// Shortest general form of x (up to 15 significant digits, no fixed decimals), as the import shows
// a model value it kept: 92, 15.3333333333333, 0.5.
std::string format_general(double x, char mark);

// The value of a text that a user can type or the program writes: an optional leading "-", digits
// with at most one `mark`, at least one digit, and a finite value ("12.", ".5" and "007" are
// numbers; "+5", "1e5", " 12", a lone mark or sign are not).
std::optional<double> parse_number(std::string_view text, char mark);

// Rounds to the nearest integer, halves to the even neighbour (4.5 gives 4, 5.5 gives 6).
double round_half_even(double x);

}  // namespace hxr4c

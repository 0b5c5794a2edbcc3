#pragma once
// Doubles to text and back without the locale, correctly rounded, with the same bytes on every
// machine and compiler the program is built with. The texts are those of std::to_chars and
// std::from_chars, which not every C++ library the program is built with has for floating point.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace hxr4c {

// Each writer puts its text into [first, last) and returns the end of it, or nullptr when it does
// not fit. Non-finite values give "inf", "-inf", "nan" and "-nan".

// The fewest digits that read back as x, positional or with an exponent ("1e-05", "123.25",
// "1.5e+300"), whichever is shorter, positional when both are as long; a positional whole
// number is written with all its digits. At most 24 characters (13 for a float).
char* write_shortest(char* first, char* last, double x);
char* write_shortest(char* first, char* last, float x);

// "d.ddde+XX" with `precision` digits after the point, rounded half to even on the exact value.
char* write_scientific(char* first, char* last, double x, int precision);

// Positional with `precision` decimals, rounded half to even on the exact value.
char* write_fixed(char* first, char* last, double x, int precision);

// printf's "%.*g": `precision` significant digits, positional or with an exponent by their
// place, without trailing zeros.
char* write_general(char* first, char* last, double x, int precision);

// What a number's text may hold besides the digits and the point.
enum class NumberSyntax {
    fixed,    // no exponent: "-12.5", ".5", "12."
    general,  // also an exponent ("1e-3", "2.5E+7"), "inf" and "nan"
};

// The value of the whole of `text`, correctly rounded (halves to even): a leading "-" is taken,
// a "+" is not. nullopt when the text is not a number of that syntax, or when its value lies
// outside the doubles: beyond the largest, or not zero but below the smallest.
std::optional<double> read_double(std::string_view text, NumberSyntax syntax);

// The bits of a double and back, as std::bit_cast gives them.
inline std::uint64_t double_bits(double x) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof x);
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double double_from_bits(std::uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

}  // namespace hxr4c

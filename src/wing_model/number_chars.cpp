#include "wing_model/number_chars.h"

// Both libraries are header-only here: {fmt} writes (shortest digits by Dragonbox, fixed
// precision exactly), fast_float reads, the reader libstdc++'s own from_chars is made of.
#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <system_error>

namespace hxr4c {

namespace {

char* fitted(char* first, char* last, std::size_t size) {
    return size <= static_cast<std::size_t>(last - first) ? first + size : nullptr;
}

// Significant digits and the power of ten of the first: x = d.ddd * 10^exponent.
struct Digits {
    bool negative = false;
    char digits[20] = {};
    int count = 0;
    int exponent = 0;
};

// The digits of {fmt}'s shortest text of x, positional ("0.001", "1500") or with an exponent.
template <typename T>
Digits shortest_digits(T x) {
    char text[40];
    const std::size_t size = fmt::format_to_n(text, sizeof text, "{}", x).size;
    const char* const end = text + size;
    const char* p = text;
    Digits d;
    d.negative = *p == '-';
    if (d.negative) {
        ++p;
    }
    int integer_digits = 0;  // digits before the point
    int leading_zeros = 0;   // digits before the first significant one
    bool seen_point = false;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            seen_point = true;
        } else {
            integer_digits += seen_point ? 0 : 1;
            if (d.count == 0 && *p == '0') {
                ++leading_zeros;
            } else {
                d.digits[d.count++] = *p;
            }
        }
    }
    if (p != end) {
        const bool exponent_negative = p[1] == '-';
        for (const char* q = p + 2; q != end; ++q) {
            d.exponent = d.exponent * 10 + (*q - '0');
        }
        d.exponent = exponent_negative ? -d.exponent : d.exponent;
    }
    d.exponent += integer_digits - 1 - leading_zeros;
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
    if (d.count == 0) {  // zero
        d.digits[d.count++] = '0';
        d.exponent = 0;
    }
    return d;
}

// "d.ddde+XX" as std::to_chars writes it.
char* with_exponent(char* out, const Digits& d) {
    if (d.negative) {
        *out++ = '-';
    }
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = '.';
        out = std::copy(d.digits + 1, d.digits + d.count, out);
    }
    *out++ = 'e';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude >= 100) {
        *out++ = static_cast<char>('0' + magnitude / 100);
    }
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// "123.25", "0.00125": the digits with the point, of a value that is not whole.
char* positional(char* out, const Digits& d) {
    if (d.negative) {
        *out++ = '-';
    }
    if (d.exponent >= 0) {
        out = std::copy(d.digits, d.digits + d.exponent + 1, out);
        *out++ = '.';
        return std::copy(d.digits + d.exponent + 1, d.digits + d.count, out);
    }
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -d.exponent - 1, '0');
    return std::copy(d.digits, d.digits + d.count, out);
}

// The shortest digits of x, found by {fmt}, laid out as std::to_chars lays them out: positional
// unless the exponent's form is shorter.
template <typename T>
char* shortest(char* first, char* last, T x) {
    const auto room = static_cast<std::size_t>(last - first);
    if (!std::isfinite(x)) {
        return fitted(first, last, fmt::format_to_n(first, room, "{}", x).size);
    }
    const Digits d = shortest_digits(x);
    char text[40];
    char* const sci_end = with_exponent(text, d);
    const auto scientific_length = static_cast<std::size_t>(sci_end - text) - (d.negative ? 1 : 0);
    const bool whole = d.exponent >= d.count - 1;
    const int positional_length = whole             ? d.exponent + 1
                                  : d.exponent >= 0 ? d.count + 1
                                                    : d.count - d.exponent + 1;
    if (static_cast<std::size_t>(positional_length) > scientific_length) {
        const auto size = static_cast<std::size_t>(sci_end - text);
        return fitted(first, last, size) ? std::copy(text, sci_end, first) : nullptr;
    }
    if (whole) {
        // All the digits of the whole number, not the shortest ones padded with zeros.
        return fitted(first, last, fmt::format_to_n(first, room, "{:.0f}", x).size);
    }
    char* const end = positional(text, d);
    const auto size = static_cast<std::size_t>(end - text);
    return fitted(first, last, size) ? std::copy(text, end, first) : nullptr;
}

#ifdef __SIZEOF_INT128__

using Wide = unsigned __int128;

// x (normal, not zero) with `digits` (at most 15) significant digits as "d.ddde+XX", rounded half
// to even on the exact binary value with 128-bit integers: about twice as fast as {fmt}'s general
// arithmetic for the 3D world's thousands of numbers. nullptr where the integers do not reach
// (below 10^-8 or from 2^52 up, the ends of the range), which {fmt} then writes.
char* scientific_by_integers(char* first, char* last, double x, int digits) {
    const std::uint64_t bits = double_bits(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const int q = biased - 1075;  // |x| = m * 2^q
    if (biased == 0 || q >= 0 || q <= -127) {
        return nullptr;
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    std::uint64_t low = 1;  // 10^(digits - 1)
    for (int i = 1; i < digits; ++i) {
        low *= 10;
    }
    // 10^e <= |x| < 10^(e+1), estimated from 2^(q+52) <= |x| < 2^(q+53) with 78913 / 2^18 for
    // log10(2): one off at most, which the rounded digits show and put right.
    int e = ((q + 52) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = digits - 1 - e;  // |x| * 10^k has `digits` digits before the point
        if (k < 0 || k > 22) {
            return nullptr;
        }
        Wide n = m;
        for (int i = 0; i < k; ++i) {
            n *= 10;
        }
        const int shift = -q;
        Wide r = n >> shift;
        const Wide rest = n - (r << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (r & 1) != 0)) {
            ++r;
        }
        if (r < low) {
            --e;
            continue;
        }
        if (r >= Wide{low} * 10) {
            ++e;
            continue;
        }
        Digits d;
        d.negative = x < 0;
        d.count = digits;
        d.exponent = e;
        auto value = static_cast<std::uint64_t>(r);
        for (int i = digits - 1; i >= 0; --i) {
            d.digits[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        char text[40];
        char* const end = with_exponent(text, d);
        const auto size = static_cast<std::size_t>(end - text);
        return fitted(first, last, size) ? std::copy(text, end, first) : nullptr;
    }
    return nullptr;
}

#endif

}  // namespace

char* write_shortest(char* first, char* last, double x) { return shortest(first, last, x); }

char* write_shortest(char* first, char* last, float x) { return shortest(first, last, x); }

char* write_scientific(char* first, char* last, double x, int precision) {
#ifdef __SIZEOF_INT128__
    if (precision >= 0 && precision < 15) {
        if (char* const end = scientific_by_integers(first, last, x, precision + 1)) {
            return end;
        }
    }
#endif
    const auto r =
        fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{:.{}e}", x, precision);
    return fitted(first, last, r.size);
}

char* write_fixed(char* first, char* last, double x, int precision) {
    const auto r =
        fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{:.{}f}", x, precision);
    return fitted(first, last, r.size);
}

char* write_general(char* first, char* last, double x, int precision) {
    const auto r =
        fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{:.{}g}", x, precision);
    return fitted(first, last, r.size);
}

std::optional<double> read_double(std::string_view text, NumberSyntax syntax) {
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    const char* const first = text.data();
    const char* const last = first + text.size();
    double value = 0;
    const auto [end, error] =
        fast_float::from_chars(first, last, value,
                               syntax == NumberSyntax::fixed ? fast_float::chars_format::fixed
                                                             : fast_float::chars_format::general);
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    const std::string_view unsigned_text = text.substr(text.front() == '-' ? 1 : 0);
    const bool digits =
        !unsigned_text.empty() && (unsigned_text.front() == '.' ||
                                   (unsigned_text.front() >= '0' && unsigned_text.front() <= '9'));
    if (digits && std::isinf(value)) {
        return std::nullopt;  // beyond the largest double
    }
    if (digits && value == 0) {
        // Not zero but below the smallest double: a digit other than 0 before any exponent.
        const std::string_view mantissa =
            unsigned_text.substr(0, unsigned_text.find_first_of("eE"));
        if (mantissa.find_first_of("123456789") != std::string_view::npos) {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace hxr4c

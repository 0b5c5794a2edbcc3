#include "wing_model/number_chars.h"

// Both libraries are header-only here: {fmt} writes (shortest digits by Dragonbox, fixed
// precision exactly), fast_float reads, the reader libstdc++'s own from_chars is made of.
#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <system_error>

namespace hxr4c {

namespace {

char* fitted(char* first, char* last, std::size_t size) {
    return size <= static_cast<std::size_t>(last - first) ? first + size : nullptr;
}

// The shortest digits of x, found by {fmt}, laid out as std::to_chars lays them out.
template <typename T>
char* shortest(char* first, char* last, T x) {
    if (!std::isfinite(x)) {
        const auto r = fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{}", x);
        return fitted(first, last, r.size);
    }
    // {fmt}'s shortest text, positional or with an exponent, as its significant digits and the
    // power of ten of the first: x = d.ddd * 10^exponent.
    char shortest_text[40];
    const std::size_t text_size =
        fmt::format_to_n(shortest_text, sizeof shortest_text, "{}", x).size;
    const char* const text_end = shortest_text + text_size;
    const char* p = shortest_text;
    const bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    char digits[20];
    int count = 0;
    int integer_digits = 0;  // digits before the point
    int leading_zeros = 0;   // digits before the first significant one
    bool seen_point = false;
    for (; p != text_end && *p != 'e'; ++p) {
        if (*p == '.') {
            seen_point = true;
        } else {
            integer_digits += seen_point ? 0 : 1;
            if (count == 0 && *p == '0') {
                ++leading_zeros;
            } else {
                digits[count++] = *p;
            }
        }
    }
    int exponent = 0;
    if (p != text_end) {
        const bool exponent_negative = p[1] == '-';
        for (const char* q = p + 2; q != text_end; ++q) {
            exponent = exponent * 10 + (*q - '0');
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    exponent += integer_digits - 1 - leading_zeros;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    if (count == 0) {  // zero
        digits[count++] = '0';
        exponent = 0;
    }
    // The same digits as std::to_chars would write them with an exponent: "d.ddde+XX".
    char sci[40];
    char* sci_end = sci;
    if (negative) {
        *sci_end++ = '-';
    }
    *sci_end++ = digits[0];
    if (count > 1) {
        *sci_end++ = '.';
        sci_end = std::copy(digits + 1, digits + count, sci_end);
    }
    sci_end = fmt::format_to(sci_end, "e{}{:02}", exponent < 0 ? '-' : '+',
                             exponent < 0 ? -exponent : exponent);
    const char* const end = sci_end;
    const auto size = static_cast<std::size_t>(end - sci);
    const std::size_t scientific_length = size - (negative ? 1 : 0);
    const bool whole = exponent >= count - 1;
    const int positional_length = whole           ? exponent + 1
                                  : exponent >= 0 ? count + 1
                                                  : count - exponent + 1;
    if (static_cast<std::size_t>(positional_length) > scientific_length) {
        return fitted(first, last, size) ? std::copy(std::cbegin(sci), end, first) : nullptr;
    }
    if (whole) {
        // All the digits of the whole number, not the shortest ones padded with zeros.
        const auto r = fmt::format_to_n(first, static_cast<std::size_t>(last - first), "{:.0f}", x);
        return fitted(first, last, r.size);
    }
    char text[40];
    char* out = text;
    if (negative) {
        *out++ = '-';
    }
    if (exponent >= 0) {
        out = std::copy(digits, digits + exponent + 1, out);
        *out++ = '.';
        out = std::copy(digits + exponent + 1, digits + count, out);
    } else {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy(digits, digits + count, out);
    }
    const auto length = static_cast<std::size_t>(out - text);
    return fitted(first, last, length) ? std::copy(text, out, first) : nullptr;
}

}  // namespace

char* write_shortest(char* first, char* last, double x) { return shortest(first, last, x); }

char* write_shortest(char* first, char* last, float x) { return shortest(first, last, x); }

char* write_scientific(char* first, char* last, double x, int precision) {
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

#include "wing_model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace hxr4c {

namespace {

// Decimal digits and exponent of |x| rounded to 15 significant digits: x = 0.d1d2...d15 * 10^exp.
struct Decimal {
    std::string digits;  // 15 digits, no point
    int exponent = 0;    // position of the decimal point after the first `exponent` digits
};

Decimal to_decimal(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));  // d.dddddddddddddde±XX
    Decimal d;
    d.digits.push_back(buf[0]);
    d.digits.append(buf + 2, 14);
    d.exponent = std::atoi(buf + 17) + 1;
    return d;
}

// Adds one unit at the last position of a digit string; returns true when it carried out.
bool increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace

std::string format_fixed(double x, int decimals, char mark) {
    if (!std::isfinite(x)) {
        return "0";  // never reached by the program: every caller checks its numbers first
    }
    std::string integer = "0";
    std::string fraction(static_cast<size_t>(decimals), '0');
    if (x != 0) {
        const Decimal d = to_decimal(x);
        // The digits laid out from the units place on: with a point after `point` digits.
        std::string placed;
        int point = d.exponent;
        if (d.exponent <= 0) {
            placed.assign(static_cast<size_t>(1 - d.exponent), '0');
            point = 1;
        }
        placed += d.digits;
        const int kept_digits = point + decimals;
        const size_t keep = static_cast<size_t>(kept_digits);
        if (placed.size() < keep + 1) {
            placed.append(keep + 1 - placed.size(), '0');
        }
        std::string kept = placed.substr(0, keep);
        size_t int_digits = static_cast<size_t>(point);
        if (placed[keep] >= '5' && increment(kept)) {
            ++int_digits;
        }
        integer = kept.substr(0, int_digits);
        fraction = kept.substr(int_digits);
        const size_t first = integer.find_first_not_of('0');
        integer = first == std::string::npos ? "0" : integer.substr(first);
    }
    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (x < 0 && !zero) ? "-" : "";
    out += integer;
    if (decimals > 0) {
        out += mark;
        out += fraction;
    }
    return out;
}

std::string format_general(double x, char mark) {
    if (!std::isfinite(x)) {
        return "0";
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s = buf;
    for (char& c : s) {
        if (c == '.') {
            c = mark;
        }
    }
    return s;
}

std::optional<double> parse_number(std::string_view text, char mark) {
    const size_t pos = text.starts_with('-') ? 1 : 0;
    bool digit_seen = false;
    size_t mark_at = std::string_view::npos;
    for (size_t i = pos; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit_seen = true;
        } else if (c == mark && mark_at == std::string_view::npos) {
            mark_at = i;
        } else {
            return std::nullopt;
        }
    }
    if (!digit_seen) {
        return std::nullopt;
    }
    // from_chars reads a "." only: a comma text is read from a copy with the mark swapped.
    std::string swapped;
    if (mark_at != std::string_view::npos && mark != '.') {
        swapped.assign(text);
        swapped[mark_at] = '.';
        text = swapped;
    }
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec != std::errc{} || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double round_half_even(double x) { return std::nearbyint(x); }

}  // namespace hxr4c

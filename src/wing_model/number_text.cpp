#include "wing_model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace hxr4c {

namespace {

// Significant digits kept of a value before it is rounded to a field's decimals, as the kite's
// first toolkit kept them.
constexpr int kSignificant = 15;

// |x| (finite, not zero) rounded to 15 significant digits: x = 0.d1d2...d15 * 10^exponent.
struct Decimal {
    char digits[kSignificant];
    int exponent = 0;  // position of the decimal point after the first `exponent` digits
};

Decimal to_decimal(double x) {
    // "d.dddddddddddddde±XX", correctly rounded, without the locale.
    char text[40];
    const char* const end = std::to_chars(text, text + sizeof text, std::fabs(x),
                                          std::chars_format::scientific, kSignificant - 1)
                                .ptr;
    Decimal d;
    d.digits[0] = text[0];
    std::copy(text + 2, text + 1 + kSignificant, d.digits + 1);
    const char* const sign = text + 2 + kSignificant;  // just after the 'e'
    std::from_chars(sign + 1, end, d.exponent);
    if (*sign == '-') {
        d.exponent = -d.exponent;
    }
    ++d.exponent;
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
    // The digits from the first integer place to the last kept decimal, laid out from the 15
    // significant ones with zeros before and after them, then rounded half up on the next one.
    std::string kept;
    int int_digits = 1;
    if (x == 0) {
        kept.assign(static_cast<size_t>(decimals) + 1, '0');
    } else {
        const Decimal d = to_decimal(x);
        const int lead = d.exponent <= 0 ? 1 - d.exponent : 0;
        int_digits = d.exponent <= 0 ? 1 : d.exponent;
        const auto placed = [&](int i) {
            i -= lead;
            return i >= 0 && i < kSignificant ? d.digits[i] : '0';
        };
        const int keep = int_digits + decimals;
        kept.resize(static_cast<size_t>(keep));
        for (int i = 0; i < keep; ++i) {
            kept[static_cast<size_t>(i)] = placed(i);
        }
        if (placed(keep) >= '5' && increment(kept)) {
            ++int_digits;
        }
    }
    size_t first = 0;  // no zeros before the units place
    while (first + 1 < static_cast<size_t>(int_digits) && kept[first] == '0') {
        ++first;
    }
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(kept.size() + 2);
    if (x < 0 && !zero) {
        out += '-';
    }
    out.append(kept, first, static_cast<size_t>(int_digits) - first);
    if (decimals > 0) {
        out += mark;
        out.append(kept, static_cast<size_t>(int_digits));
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

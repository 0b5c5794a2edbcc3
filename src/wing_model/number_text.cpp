#include "wing_model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "wing_model/number_chars.h"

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

// x rounded to 15 significant digits as text: correctly rounded, halves to even.
Decimal to_decimal_by_text(double magnitude) {
    // "d.dddddddddddddde±XX", without the locale.
    char text[40];
    const char* const end = write_scientific(text, text + sizeof text, magnitude, kSignificant - 1);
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

#ifdef __SIZEOF_INT128__

using Wide = unsigned __int128;

constexpr std::uint64_t kTen15 = 1'000'000'000'000'000;

constexpr int kMaxScale = 22;  // 10^22 < 2^74: times a 53-bit mantissa it fits in 128 bits

constexpr std::array<Wide, kMaxScale + 1> kPowersOfTen = [] {
    std::array<Wide, kMaxScale + 1> powers{};
    Wide p = 1;
    for (Wide& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// m * 2^q * 10^k rounded to an integer, halves to even, done exactly; nullopt when it does not
// fit the arithmetic.
std::optional<std::uint64_t> scaled_and_rounded(std::uint64_t m, int q, int k) {
    if (k < 0 || k > kMaxScale || q >= 0 || q <= -127) {
        return std::nullopt;
    }
    const Wide n = m * kPowersOfTen[static_cast<std::size_t>(k)];
    const int shift = -q;
    Wide r = n >> shift;
    const Wide rest = n - (r << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (r & 1) != 0)) {
        ++r;
    }
    if (r > Wide{kTen15} * 10) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(r);
}

// |x| (finite, not zero) rounded to 15 significant digits, correctly, halves to even, as an
// integer: |x| ~ digits * 10^(exponent - 15), 10^14 <= digits < 10^15. Done with integers on the
// double's exact binary value for the kite's values (a field's text is formatted on every change
// and every line of the dimension file); nullopt at the far ends of the range (subnormals, 10^15
// and more, below 10^-8), which the text rounds instead.
struct Scaled {
    std::uint64_t digits = 0;
    int exponent = 0;
};

std::optional<Scaled> to_scaled(double magnitude) {
    const std::uint64_t bits = double_bits(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) {
        return std::nullopt;  // subnormal
    }
    // magnitude = m * 2^q exactly, with 2^52 <= m < 2^53.
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = biased - 1075;
    // 10^(e-1) <= magnitude < 10^e, estimated from 2^(q+52) <= magnitude < 2^(q+53) with
    // 78913 / 2^18 for log10(2): one off at most, which the scaled digits show and put right.
    int e = (((q + 52) * 78913) >> 18) + 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto r = scaled_and_rounded(m, q, kSignificant - e);
        if (!r) {
            break;
        }
        if (*r < kTen15 / 10) {
            --e;
            continue;
        }
        if (*r > kTen15) {
            ++e;
            continue;
        }
        if (*r == kTen15) {  // 999...9.5 and up rounds to one place more
            return Scaled{kTen15 / 10, e + 1};
        }
        return Scaled{*r, e};
    }
    return std::nullopt;
}

// x (finite, not zero) rounded to 15 significant digits, correctly, halves to even.
Decimal to_decimal(double x) {
    const double magnitude = std::fabs(x);
    const auto scaled = to_scaled(magnitude);
    if (!scaled) {
        return to_decimal_by_text(magnitude);
    }
    Decimal d;
    d.exponent = scaled->exponent;
    std::uint64_t digits = scaled->digits;
    for (int i = kSignificant - 1; i >= 0; --i) {
        d.digits[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    return d;
}

// format_fixed of a value the integers can round: |x| rounded to its 15 significant digits, then
// half up to `decimals`, written straight from the integer it makes. nullopt where the digit
// strings below are needed (a value with digits past the 15 to pad, or too small to round here).
std::optional<std::string> format_fixed_scaled(double x, int decimals, char mark) {
    const auto scaled = to_scaled(std::fabs(x));
    // The 15 digits less those past the last kept decimal.
    const int dropped = kSignificant - scaled.value_or(Scaled{}).exponent - decimals;
    if (!scaled || decimals < 0 || decimals > kSignificant || dropped < 0 ||
        dropped > kSignificant) {
        return std::nullopt;
    }
    std::uint64_t kept = scaled->digits;
    if (dropped > 0) {
        // Half up on the first digit let go, as a field shows 2.345 as 2.35.
        const auto unit =
            static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(dropped)]);
        const std::uint64_t rest = kept % unit;
        kept = kept / unit + (rest >= unit / 2 ? 1 : 0);
    }
    const auto one = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(decimals)]);
    // "-", up to 16 integer digits, the mark and up to 15 decimals.
    char text[40];
    char* out = text;
    if (x < 0 && kept != 0) {
        *out++ = '-';
    }
    out = std::to_chars(out, text + sizeof text, kept / one).ptr;
    if (decimals > 0) {
        *out++ = mark;
        std::uint64_t fraction = kept % one;
        for (int i = decimals - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += decimals;
    }
    return std::string(text, out);
}

#else

// Without 128-bit integers (32-bit machines), the text rounds every value.
Decimal to_decimal(double x) { return to_decimal_by_text(std::fabs(x)); }

std::optional<std::string> format_fixed_scaled(double, int, char) { return std::nullopt; }

#endif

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
    if (x != 0) {
        if (auto text = format_fixed_scaled(x, decimals, mark)) {
            return std::move(*text);
        }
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
    std::string s(buf, write_general(buf, buf + sizeof buf, x, kSignificant));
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
    // The number layer reads a "." only: a comma text is read from a copy with the mark swapped.
    std::string swapped;
    if (mark_at != std::string_view::npos && mark != '.') {
        swapped.assign(text);
        swapped[mark_at] = '.';
        text = swapped;
    }
    const auto value = read_double(text, NumberSyntax::fixed);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

double round_half_even(double x) { return std::nearbyint(x); }

}  // namespace hxr4c

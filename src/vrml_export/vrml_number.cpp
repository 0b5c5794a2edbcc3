#include "vrml_export/vrml_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "wing_model/number_chars.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A positive value rounded to `digits` significant digits: x = d.ddd × 10^exponent, the digits
// without the point and with trailing zeros dropped.
struct Significant {
    char digits[kDoubleDigits + 1];
    int count = 0;
    int exponent = 0;
};

Significant significant_digits(double magnitude, int digits) {
    // Without the C locale's decimal mark: "d.ddddde-XX".
    char buffer[40];
    const char* const end = write_scientific(buffer, buffer + sizeof buffer, magnitude, digits - 1);
    if (end == nullptr) {
        throw RunFailure("a number too long to write");  // not for a finite value in 40 bytes
    }
    Significant s;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            s.digits[s.count++] = *p;
        }
    }
    while (s.count > 1 && s.digits[s.count - 1] == '0') {
        --s.count;
    }
    // The text is not terminated, so it is read up to its end only.
    const char* exponent_from = p + 1 != end && p[1] == '+' ? p + 2 : p + 1;
    std::from_chars(exponent_from, end, s.exponent);
    return s;
}

// "123.45", "12300", ".00012345": no "0" before the point, no point on whole values.
void append_positional(std::string& out, const Significant& s) {
    if (s.exponent >= 0) {
        for (int i = 0; i <= s.exponent; ++i) {
            out += i < s.count ? s.digits[i] : '0';
        }
        if (s.count > s.exponent + 1) {
            out += '.';
            out.append(s.digits + s.exponent + 1, s.digits + s.count);
        }
    } else {
        out += '.';
        out.append(static_cast<size_t>(-s.exponent - 1), '0');
        out.append(s.digits, s.digits + s.count);
    }
}

// "1.2345E-16", "1E+20": at least two exponent digits.
void append_exponential(std::string& out, const Significant& s) {
    out += s.digits[0];
    if (s.count > 1) {
        out += '.';
        out.append(s.digits + 1, s.digits + s.count);
    }
    out += 'E';
    out += s.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(s.exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

// |x| rounded to `digits` significant digits and written with "." and the sign position. The
// value is widened to double first; its digits are then those of the value itself, so a single
// keeps the digits of its own binary value.
void append_rounded(std::string& out, double x, int digits) {
    if (!std::isfinite(x)) {
        throw RunFailure("a coordinate that is not a finite number");
    }
    if (x == 0) {
        out += " 0";  // also a negative zero
        return;
    }
    out += x < 0 ? '-' : ' ';
    const Significant s = significant_digits(std::fabs(x), digits);
    // Digits the positional form needs: the integer digits, or the zeros after the point before
    // the first significant digit together with the significant digits.
    const int positional = s.exponent >= 0 ? s.exponent + 1 : -s.exponent - 1 + s.count;
    if (positional <= digits) {
        append_positional(out, s);
    } else {
        append_exponential(out, s);
    }
}

}  // namespace

void append_vrml_number(std::string& out, double x) { append_rounded(out, x, kDoubleDigits); }

void append_vrml_number(std::string& out, float x) {
    append_rounded(out, static_cast<double>(x), kSingleDigits);
}

void append_vrml_number(std::string& out, std::int16_t x) {
    out += x < 0 ? '-' : ' ';
    out += std::to_string(std::abs(static_cast<int>(x)));
}

std::string vrml_number(double x) {
    std::string out;
    append_vrml_number(out, x);
    return out;
}

std::string vrml_number(float x) {
    std::string out;
    append_vrml_number(out, x);
    return out;
}

std::string vrml_number(std::int16_t x) {
    std::string out;
    append_vrml_number(out, x);
    return out;
}

}  // namespace hxr4c

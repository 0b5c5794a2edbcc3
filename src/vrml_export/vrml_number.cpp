#include "vrml_export/vrml_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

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
    // to_chars ignores the C locale's decimal mark: "d.ddddde-XX".
    char buffer[40];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                            std::chars_format::scientific, digits - 1);
    if (error != std::errc{}) {
        throw RunFailure("a number too long to write");  // not for a finite value in 40 bytes
    }
    // The significant digits without the point, trailing zeros dropped.
    char significant[kDoubleDigits + 1];
    int count = 0;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            significant[count++] = *p;
        }
    }
    while (count > 1 && significant[count - 1] == '0') {
        --count;
    }
    // x = d.ddd × 10^exponent; the text is not terminated, so it is read up to its end only.
    int exponent = 0;
    const char* digits_from = p + 1 != end && p[1] == '+' ? p + 2 : p + 1;
    std::from_chars(digits_from, end, exponent);

    // Digits the positional form needs: the integer digits, or the zeros after the point before
    // the first significant digit together with the significant digits.
    const int positional = exponent >= 0 ? exponent + 1 : -exponent - 1 + count;
    if (positional <= digits) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i) {
                out += i < count ? significant[i] : '0';
            }
            if (count > exponent + 1) {
                out += '.';
                out.append(significant + exponent + 1, significant + count);
            }
        } else {
            out += '.';
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out.append(significant, significant + count);
        }
        return;
    }
    out += significant[0];
    if (count > 1) {
        out += '.';
        out.append(significant + 1, significant + count);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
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

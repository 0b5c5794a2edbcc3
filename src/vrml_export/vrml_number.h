#pragma once
// Numbers as the VRML world writes them: a sign position (a blank or "-"), "." as the decimal
// mark whatever the machine's locale, no "0" before the point below 1, no point on whole values,
// no trailing zeros, and exponent form ("1.5E-16") where the positional form would need more
// digits than the value's precision keeps. The overload says how many digits a value has: 15 for
// a double, 7 for a single-precision value, all of them for a 16-bit index. A value that is not
// finite is a RunFailure: it never reaches the file.

#include <cstdint>
#include <string>

namespace hxr4c {

std::string vrml_number(double x);
std::string vrml_number(float x);
std::string vrml_number(std::int16_t x);

// The same, appended to `out` (the world writer's hot path).
void append_vrml_number(std::string& out, double x);
void append_vrml_number(std::string& out, float x);
void append_vrml_number(std::string& out, std::int16_t x);

}  // namespace hxr4c

#pragma once
// Sines, cosines, tangents, arc tangents and hypotenuses from one library on every build. GNU libc
// rounds a few arguments in a hundred otherwise in the last bit than the WebAssembly build's C
// library, and a last bit can show in a file's seventeenth digit; both builds use musl's functions
// (cmake/debian_libraries.cmake), so the page writes the batch tool's bytes.

extern "C" {
double hxr4c_musl_sin(double x);
double hxr4c_musl_cos(double x);
double hxr4c_musl_tan(double x);
double hxr4c_musl_atan(double x);
double hxr4c_musl_hypot(double x, double y);
}

namespace hxr4c::trig {

inline double sin(double x) { return hxr4c_musl_sin(x); }
inline double cos(double x) { return hxr4c_musl_cos(x); }
inline double tan(double x) { return hxr4c_musl_tan(x); }
inline double atan(double x) { return hxr4c_musl_atan(x); }
inline double hypot(double x, double y) { return hxr4c_musl_hypot(x, y); }

}  // namespace hxr4c::trig

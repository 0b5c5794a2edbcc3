#pragma once
// Sines, cosines, tangents, arc tangents and hypotenuses from one library on every build. GNU libc
// rounds a few arguments in a hundred otherwise in the last bit than the WebAssembly build's C
// library, and a last bit can show in a file's seventeenth digit; both builds use musl's functions
// (cmake/debian_libraries.cmake), so the page writes the batch tool's bytes.

// C, which never throws.
extern "C" {
double hxr4c_musl_sin(double x) noexcept;
double hxr4c_musl_cos(double x) noexcept;
double hxr4c_musl_tan(double x) noexcept;
double hxr4c_musl_atan(double x) noexcept;
double hxr4c_musl_hypot(double x, double y) noexcept;
void hxr4c_musl_sincos(double x, double* sin, double* cos) noexcept;
}

namespace hxr4c::trig {

inline double sin(double x) noexcept { return hxr4c_musl_sin(x); }
inline double cos(double x) noexcept { return hxr4c_musl_cos(x); }
inline double tan(double x) noexcept { return hxr4c_musl_tan(x); }
inline double atan(double x) noexcept { return hxr4c_musl_atan(x); }
inline double hypot(double x, double y) noexcept { return hxr4c_musl_hypot(x, y); }

struct SinCos {
    double sin = 0;
    double cos = 0;
};
// The sine and the cosine of one angle in one reduction of it, each the same as sin() and cos().
inline SinCos sincos(double x) noexcept {
    SinCos both;
    hxr4c_musl_sincos(x, &both.sin, &both.cos);
    return both;
}

}  // namespace hxr4c::trig

// The trigonometry both builds share: musl's functions under their own names, which must give
// what the C library's give to within its last bit, and a sine and cosine taken together that are
// the same bits as each taken alone.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "wing_model/trig.h"

namespace hxr4c {
namespace {

// How many representable doubles lie between a and b.
std::int64_t ulps_apart(double a, double b) {
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    return std::abs(ordered(a) - ordered(b));
}

TEST(Trig, AgreesWithTheCLibraryToItsLastBitAndSinCosIsSinAndCos) {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> angle(-20, 20);
    std::vector<double> angles = {0.0,
                                  -0.0,
                                  1e-300,
                                  1e-9,
                                  0.5,
                                  0.7853981633974483,
                                  1.5707963267948966,
                                  3.141592653589793,
                                  4.1123,
                                  -2.5,
                                  1e6,
                                  235.619445 / 180};
    for (int i = 0; i < 20000; ++i) {
        angles.push_back(angle(random));
    }
    for (const double x : angles) {
        SCOPED_TRACE(x);
        EXPECT_LE(ulps_apart(trig::sin(x), std::sin(x)), 1);
        EXPECT_LE(ulps_apart(trig::cos(x), std::cos(x)), 1);
        EXPECT_LE(ulps_apart(trig::tan(x), std::tan(x)), 1);
        EXPECT_LE(ulps_apart(trig::atan(x), std::atan(x)), 1);
        EXPECT_LE(ulps_apart(trig::hypot(x, 0.75 * x + 1), std::hypot(x, 0.75 * x + 1)), 1);
        const trig::SinCos both = trig::sincos(x);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(both.sin),
                  std::bit_cast<std::uint64_t>(trig::sin(x)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(both.cos),
                  std::bit_cast<std::uint64_t>(trig::cos(x)));
    }
}

}  // namespace
}  // namespace hxr4c

#include "vrml_export/vrml_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "wing_model/run_failure.h"

namespace hxr4c::test {
namespace {

struct DoubleCase {
    double value;
    const char* text;
};

class DoubleText : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleText, KeepsFifteenDigitsWithOneSignPosition) {
    EXPECT_EQ(vrml_number(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    VrmlNumber, DoubleText,
    testing::Values(
        DoubleCase{0.0, " 0"}, DoubleCase{-0.0, " 0"}, DoubleCase{5, " 5"}, DoubleCase{-5, "-5"},
        DoubleCase{0.5, " .5"}, DoubleCase{-0.25, "-.25"}, DoubleCase{2.5, " 2.5"},
        DoubleCase{1.5707963, " 1.5707963"}, DoubleCase{1.5e-16, " 1.5E-16"},
        // Fifteen significant digits after one zero: the positional form would need sixteen.
        DoubleCase{0.0341997908838907, " 3.41997908838907E-02"},
        DoubleCase{-0.0341997908838907, "-3.41997908838907E-02"},
        DoubleCase{0.341997908838907, " .341997908838907"},
        // Few digits stay positional however far behind the point they start.
        DoubleCase{0.001, " .001"}, DoubleCase{1e-15, " .000000000000001"},
        DoubleCase{1e-16, " 1E-16"}, DoubleCase{1.25e-14, " 1.25E-14"},
        DoubleCase{1.25e-13, " .000000000000125"},
        // Large values: fifteen integer digits still fit, a sixteenth does not.
        DoubleCase{100000000000000.0, " 100000000000000"}, DoubleCase{1e15, " 1E+15"},
        DoubleCase{123456789012345.6, " 123456789012346"},
        DoubleCase{1234567890123456.0, " 1.23456789012346E+15"}, DoubleCase{1e100, " 1E+100"},
        // The last digit comes from the value rounded to fifteen, carrying where it must.
        DoubleCase{0.9999999999999999, " 1"}, DoubleCase{-415.782661487092, "-415.782661487092"},
        DoubleCase{0.1 + 0.2, " .3"}));

struct SingleCase {
    float value;
    const char* text;
};

class SingleText : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleText, KeepsSevenDigits) { EXPECT_EQ(vrml_number(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    VrmlNumber, SingleText,
    testing::Values(SingleCase{0.0f, " 0"}, SingleCase{0.5f, " .5"}, SingleCase{-0.1f, "-.1"},
                    SingleCase{1.631696f, " 1.631696"}, SingleCase{-0.4362210f, "-.436221"},
                    SingleCase{0.01f, " .01"}, SingleCase{0.0123456f, " .0123456"},
                    SingleCase{0.001234567f, " 1.234567E-03"}, SingleCase{1234567.0f, " 1234567"},
                    SingleCase{12345678.0f, " 1.234568E+07"}, SingleCase{1.5e-16f, " 1.5E-16"},
                    SingleCase{0.99999999f, " 1"}));

TEST(VrmlNumber, IndicesKeepEveryDigit) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, " 0"}, {21, " 21"}, {-1, "-1"}, {32767, " 32767"}, {-32768, "-32768"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(vrml_number(value), text);
    }
}

TEST(VrmlNumber, NeverWritesANumberThatIsNotFinite) {
    EXPECT_THROW(vrml_number(std::numeric_limits<double>::infinity()), RunFailure);
    EXPECT_THROW(vrml_number(std::nan("")), RunFailure);
    EXPECT_THROW(vrml_number(-std::numeric_limits<float>::infinity()), RunFailure);
}

}  // namespace
}  // namespace hxr4c::test

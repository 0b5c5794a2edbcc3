#include <gtest/gtest.h>

#include <cmath>

#include "wing_model/number_text.h"

namespace hxr4c {
namespace {

struct FormatCase {
    double value;
    int decimals;
    char mark;
    const char* text;
};

TEST(NumberText, FormatsFixedDecimals) {
    const FormatCase cases[] = {
        {138, 2, '.', "138.00"},
        {15.333333333333334, 2, '.', "15.33"},
        {30.666666666666668, 2, '.', "30.67"},
        {2.345, 2, '.', "2.35"},  // halves round away from zero on the decimal form
        {2.675, 2, '.', "2.68"},
        {-2.345, 2, '.', "-2.35"},
        {0.004, 2, '.', "0.00"},
        {-0.004, 2, '.', "0.00"},  // no negative zero
        {0.5, 2, ',', "0,50"},
        {99.995, 2, '.', "100.00"},
        {1234567.891, 2, ',', "1234567,89"},
        {1e20, 2, '.', "100000000000000000000.00"},
        {6.54321, 1, '.', "6.5"},
        {13.45, 1, ',', "13,5"},
        {0, 2, '.', "0.00"},
        {7, 0, '.', "7"},
        // Values whose shortest digits are 16 or 17 long are first rounded to 15.
        {std::nextafter(2.345, 0.0), 2, '.', "2.35"},
        {0.1 + 0.2, 2, ',', "0,30"},
        {std::nextafter(10.0, 0.0), 2, '.', "10.00"},
        {std::nextafter(0.995, 1.0), 2, '.', "1.00"},
        {123456789012.34567, 2, '.', "123456789012.35"},
        // A value whose first digit is the one rounded on, one with fewer digits than the
        // decimals shown, one that rounds into a sixteenth digit, one below the range rounded
        // with integers.
        {0.005, 2, '.', "0.01"},
        {-0.005, 2, '.', "-0.01"},
        {0.0049, 2, '.', "0.00"},
        {12345.678901234567, 15, '.', "12345.678901234600000"},
        {999999999999999.9, 1, '.', "1000000000000000.0"},
        {1e-9, 2, '.', "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_fixed(c.value, c.decimals, c.mark), c.text) << c.value;
    }
    EXPECT_EQ(format_length(162.9, ','), "162,90");
}

TEST(NumberText, FormatsGeneralForm) {
    EXPECT_EQ(format_general(92, '.'), "92");
    EXPECT_EQ(format_general(276.0 / 18, ','), "15,3333333333333");
    EXPECT_EQ(format_general(0.5, '.'), "0.5");
}

TEST(NumberText, ParsesOnlyWhatAUserCanTypeOrTheProgramWrites) {
    struct Case {
        const char* text;
        char mark;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12.50", '.', 12.5},       {"12.", '.', 12.0},           {".5", '.', 0.5},
        {"007", '.', 7.0},          {"-3.25", '.', -3.25},        {"12,5", ',', 12.5},
        {"", '.', std::nullopt},    {".", '.', std::nullopt},     {"-", '.', std::nullopt},
        {"-.", '.', std::nullopt},  {"+5", '.', std::nullopt},    {"1e5", '.', std::nullopt},
        {" 12", '.', std::nullopt}, {"12 ", '.', std::nullopt},   {"1,5", '.', std::nullopt},
        {"1.5", ',', std::nullopt}, {"1.2.3", '.', std::nullopt}, {"abc", '.', std::nullopt},
        {"--1", '.', std::nullopt}, {"1-", '.', std::nullopt},    {"0x10", '.', std::nullopt},
        {"inf", '.', std::nullopt}, {"nan", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_number(c.text, c.mark), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(parse_number(std::string(400, '9'), '.'), std::nullopt);
    EXPECT_EQ(parse_number(std::string("1\0", 2), '.'), std::nullopt);
}

TEST(NumberText, RoundsHalvesToEven) {
    EXPECT_EQ(round_half_even(4.5), 4);
    EXPECT_EQ(round_half_even(5.5), 6);
    EXPECT_EQ(round_half_even(0.4), 0);
    EXPECT_EQ(round_half_even(6.51), 7);
}

}  // namespace
}  // namespace hxr4c

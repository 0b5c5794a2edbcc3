#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "wing_model/number_chars.h"

// The number layer against the C++ library's own conversions, which this compiler's library has:
// the same texts and values, on the values at the ends of the ranges and on many random ones.

namespace hxr4c {
namespace {

std::string layer_shortest(double x) {
    char text[64];
    return {text, write_shortest(text, text + sizeof text, x)};
}

std::string layer_shortest(float x) {
    char text[64];
    return {text, write_shortest(text, text + sizeof text, x)};
}

std::string layer_scientific(double x, int precision) {
    char text[64];
    return {text, write_scientific(text, text + sizeof text, x, precision)};
}

std::string layer_fixed(double x, int precision) {
    char text[400];
    return {text, write_fixed(text, text + sizeof text, x, precision)};
}

template <typename T>
std::string library_shortest(T x) {
    char text[400];
    return {text, std::to_chars(text, text + sizeof text, x).ptr};
}

std::string library_scientific(double x, int precision) {
    char text[64];
    return {
        text,
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, precision).ptr};
}

std::string library_fixed(double x, int precision) {
    char text[400];
    return {text,
            std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, precision).ptr};
}

std::string library_general(double x, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", precision, x);
    return text;
}

std::string layer_general(double x, int precision) {
    char text[64];
    return {text, write_general(text, text + sizeof text, x, precision)};
}

std::optional<double> library_read(std::string_view text, std::chars_format format) {
    double x = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x, format);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return x;
}

// Every text the layer writes of x equals the library's, and reads back as the library reads it.
void expect_as_library(double x) {
    SCOPED_TRACE(library_scientific(x, 17));
    const std::string shortest = layer_shortest(x);
    ASSERT_EQ(shortest, library_shortest(x));
    for (const int precision : {0, 6, 14, 16}) {
        ASSERT_EQ(layer_scientific(x, precision), library_scientific(x, precision)) << precision;
    }
    if (std::fabs(x) < 1e30) {
        for (const int precision : {0, 2, 4, 6, 15}) {
            ASSERT_EQ(layer_fixed(x, precision), library_fixed(x, precision)) << precision;
        }
    }
    ASSERT_EQ(layer_general(x, 15), library_general(x, 15));
    if (std::isfinite(x)) {
        const auto back = read_double(shortest, NumberSyntax::general);
        ASSERT_TRUE(back.has_value()) << shortest;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(x));
        const std::string digits = layer_scientific(x, 25);
        ASSERT_EQ(read_double(digits, NumberSyntax::general),
                  library_read(digits, std::chars_format::general));
    }
    const auto single = static_cast<float>(x);
    ASSERT_EQ(layer_shortest(single), library_shortest(single));
}

TEST(NumberChars, WritesEdgeValuesAsTheLibrary) {
    constexpr auto lowest = std::numeric_limits<double>::denorm_min();
    const double values[] = {0.0,
                             -0.0,
                             lowest,
                             -lowest,
                             std::numeric_limits<double>::min(),
                             std::nextafter(std::numeric_limits<double>::min(), 0.0),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::epsilon(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             1.0,
                             0.1,
                             0.3,
                             1.0 / 3.0,
                             2.5,  // halves to even at every precision that reaches them
                             0.125,
                             0.03125,
                             -0.375,
                             1e-5,
                             1e-4,
                             1e15,
                             1e16,
                             1e21,
                             1e22,
                             1e23,
                             9007199254740993.0,
                             123456789012345680000.0,
                             5e-324,
                             1.7976931348623157e308,
                             2.2250738585072014e-308,
                             138.0,
                             15.333333333333334,
                             99.995,
                             -2.345};
    for (const double x : values) {
        expect_as_library(x);
    }
}

TEST(NumberChars, WritesRandomValuesAsTheLibrary) {
    std::mt19937_64 random(38);
    for (int i = 0; i < 50'000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (!std::isnan(x)) {
            expect_as_library(x);
        }
    }
    // Lengths of a kite: few digits, where halves and whole numbers lie close.
    for (int i = 0; i < 25'000; ++i) {
        const auto scaled = static_cast<double>(random() % 100'000'000) / 1e4;
        expect_as_library(scaled);
        expect_as_library(-scaled / 8);
    }
}

TEST(NumberChars, ReadsAsTheLibrary) {
    struct Case {
        std::string_view text;
        NumberSyntax syntax;
    };
    // "0.000...01" and "1000...0", 400 zeros each.
    std::string long_zero(402, '0');
    long_zero[1] = '.';
    long_zero += '1';
    std::string long_whole(401, '0');
    long_whole[0] = '1';
    const std::string halfway = "9007199254740993";  // between two doubles: the even one
    const Case cases[] = {
        {"12.5", NumberSyntax::fixed},
        {"-12.5", NumberSyntax::fixed},
        {".5", NumberSyntax::fixed},
        {"12.", NumberSyntax::fixed},
        {"007", NumberSyntax::fixed},
        {"1e5", NumberSyntax::fixed},
        {"1e5", NumberSyntax::general},
        {"2.5E-3", NumberSyntax::general},
        {"1e", NumberSyntax::general},
        {"+5", NumberSyntax::general},
        {"", NumberSyntax::general},
        {"-", NumberSyntax::general},
        {".", NumberSyntax::general},
        {" 1", NumberSyntax::general},
        {"1 ", NumberSyntax::general},
        {"inf", NumberSyntax::general},
        {"-infinity", NumberSyntax::general},
        {"1e400", NumberSyntax::general},
        {"1e-400", NumberSyntax::general},
        {"0e-400", NumberSyntax::general},
        {"4.9e-324", NumberSyntax::general},
        {"2e-324", NumberSyntax::general},
        {"3e-324", NumberSyntax::general},
        {long_zero, NumberSyntax::fixed},
        {long_whole, NumberSyntax::fixed},
        {halfway, NumberSyntax::fixed},
        {"0.1000000000000000055511151231257827021181583404541015625", NumberSyntax::fixed},
    };
    // Texts of random digits about a random point, some with an exponent far out of range.
    std::mt19937_64 random(38);
    std::vector<std::string> texts;
    for (int i = 0; i < 50'000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const auto length = static_cast<int>(1 + random() % 30);
        const auto point = static_cast<int>(random() % (length + 1));
        for (int d = 0; d < length; ++d) {
            text += d == point ? "." : "";
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            text += 'e' + std::to_string(static_cast<int>(random() % 700) - 350);
        }
        texts.push_back(std::move(text));
    }
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const std::string& text : texts) {
        all.push_back({text, NumberSyntax::general});
        all.push_back({text, NumberSyntax::fixed});
    }
    for (const Case& c : all) {
        const auto format =
            c.syntax == NumberSyntax::fixed ? std::chars_format::fixed : std::chars_format::general;
        const auto mine = read_double(c.text, c.syntax);
        const auto library = library_read(c.text, format);
        ASSERT_EQ(mine.has_value(), library.has_value()) << c.text;
        if (mine) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*mine), std::bit_cast<std::uint64_t>(*library))
                << c.text;
        }
    }
}

TEST(NumberChars, TextsLongerThanTheirRoomAreRefused) {
    char text[4];
    EXPECT_EQ(write_shortest(text, text + sizeof text, 12345.0), nullptr);
    EXPECT_EQ(write_fixed(text, text + sizeof text, 1.0, 3), nullptr);
    EXPECT_NE(write_fixed(text, text + sizeof text, 1.0, 2), nullptr);
}

TEST(NumberChars, BitsGoBothWays) {
    for (const double x : {0.0, -0.0, 1.5, std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(double_bits(x), std::bit_cast<std::uint64_t>(x));
        EXPECT_EQ(double_from_bits(double_bits(x)), x);
    }
}

}  // namespace
}  // namespace hxr4c

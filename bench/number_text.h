#pragma once
// The limit for a file of numbers: the same numbers written with std::to_chars into one buffer, or
// read back from it with std::from_chars, and nothing else. The benchmarks of the dimension file
// and the 3D world put their own figures beside these.

#include <benchmark/benchmark.h>

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace hxr4c::bench {

// Every number written in `text` ("12.5", "-3", ".25", "1E-05"), in its order.
inline std::vector<double> numbers_in(std::string_view text) {
    std::vector<double> numbers;
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto in_word = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    };
    while (p != end) {
        // Not the digits of a name such as "A12".
        const bool after_word = p != text.data() && in_word(p[-1]);
        const bool starts = !after_word && (std::isdigit(static_cast<unsigned char>(*p)) != 0 ||
                                            ((*p == '-' || *p == '.') && p + 1 != end &&
                                             std::isdigit(static_cast<unsigned char>(p[1])) != 0));
        double value = 0;
        const auto [next, error] = starts ? std::from_chars(p, end, value)
                                          : std::from_chars_result{p, std::errc::invalid_argument};
        if (error == std::errc{} && next != p) {
            numbers.push_back(value);
            p = next;
        } else {
            const bool word = in_word(*p);
            do {
                ++p;
            } while (word && p != end && in_word(*p));
        }
    }
    return numbers;
}

// The numbers as text, one blank after each, into `buffer` (reserved once by the caller).
inline void write_numbers(const std::vector<double>& numbers, std::string& buffer) {
    buffer.resize(numbers.size() * 32);
    char* p = buffer.data();
    char* const end = p + buffer.size();
    for (const double x : numbers) {
        p = std::to_chars(p, end, x).ptr;
        *p++ = ' ';
    }
    buffer.resize(static_cast<size_t>(p - buffer.data()));
}

inline void BM_ToCharsNumbers(benchmark::State& state, const std::vector<double>& numbers) {
    std::string buffer;
    buffer.reserve(numbers.size() * 32);
    for (auto _ : state) {
        write_numbers(numbers, buffer);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.counters["numbers"] = static_cast<double>(numbers.size());
}

inline void BM_FromCharsNumbers(benchmark::State& state, const std::vector<double>& numbers) {
    std::string text;
    write_numbers(numbers, text);
    std::vector<double> read(numbers.size());
    for (auto _ : state) {
        const char* p = text.data();
        const char* const end = p + text.size();
        for (double& x : read) {
            p = std::from_chars(p, end, x).ptr + 1;
        }
        benchmark::DoNotOptimize(read.data());
        benchmark::ClobberMemory();
    }
    state.counters["numbers"] = static_cast<double>(numbers.size());
}

}  // namespace hxr4c::bench

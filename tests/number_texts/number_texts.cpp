// Writes the texts of many doubles, and the bits of the doubles many texts read as, through the
// number layer and the field texts built on it: one line a value. The same program built
// natively and for WebAssembly must print the same bytes.
//
//   number_texts COUNT [SEED]

#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "wing_model/number_chars.h"
#include "wing_model/number_text.h"

namespace {

using hxr4c::NumberSyntax;

class Line {
public:
    explicit Line(std::FILE* out) : out_(out) {}
    void add(const char* first, const char* end) {
        text_.append(first, end == nullptr ? first : end);
        text_ += ' ';
    }
    void add(std::string_view s) {
        text_ += s;
        text_ += ' ';
    }
    void add(std::optional<double> x) {
        char bits[24];
        std::snprintf(bits, sizeof bits, "%016" PRIx64,
                      x ? hxr4c::double_bits(*x) : std::uint64_t{0xdeadbeef});
        add(std::string_view(bits));
    }
    void print() {
        text_.back() = '\n';
        std::fwrite(text_.data(), 1, text_.size(), out_);
        text_.clear();
    }

    // Whether every line reached the output.
    bool finish() { return std::fflush(out_) == 0 && std::ferror(out_) == 0; }

private:
    std::FILE* out_;
    std::string text_;
};

// Half a gigabyte of lines: under node, emscripten's own standard output hands each line to
// the console, which takes most of the run. The same pipe opened as a file is written by node
// straight to it, a megabyte at a time (musl keeps its one-kilobyte buffer unless given one).
std::FILE* output() {
    static std::vector<char> buffer(std::size_t{1} << 20);
    std::FILE* out = stdout;
#ifdef __EMSCRIPTEN__
    if (std::FILE* pipe = std::fopen("/dev/stdout", "w")) {
        out = pipe;
    }
#endif
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    return out;
}

// Every text of x, then what its texts read back as.
void write_value(Line& line, double x) {
    char text[400];
    char* end = hxr4c::write_shortest(text, text + sizeof text, x);
    line.add(text, end);
    const std::string shortest(text, static_cast<std::size_t>(end == nullptr ? 0 : end - text));
    line.add(text, hxr4c::write_shortest(text, text + sizeof text, static_cast<float>(x)));
    for (const int precision : {0, 6, 14, 16}) {
        line.add(text, hxr4c::write_scientific(text, text + sizeof text, x, precision));
    }
    if (std::fabs(x) < 1e30) {
        for (const int precision : {2, 4, 6}) {
            line.add(text, hxr4c::write_fixed(text, text + sizeof text, x, precision));
        }
    }
    line.add(text, hxr4c::write_general(text, text + sizeof text, x, 15));
    line.add(hxr4c::format_fixed(x, 2, ','));
    line.add(hxr4c::format_fixed(x, 6, '.'));
    line.add(hxr4c::format_general(x, '.'));
    line.add(hxr4c::read_double(shortest, NumberSyntax::general));
    char digits[64];
    end = hxr4c::write_scientific(digits, digits + sizeof digits, x, 20);
    const auto length = static_cast<std::size_t>(end == nullptr ? 0 : end - digits);
    line.add(hxr4c::read_double(std::string_view(digits, length), NumberSyntax::general));
    line.print();
}

// A text of random digits around a random point, as a user might type it, and what it reads as.
void read_text(Line& line, std::mt19937_64& random) {
    std::string text;
    if (random() % 4 == 0) {
        text += '-';
    }
    const auto length = static_cast<int>(1 + random() % 30);
    const auto point = static_cast<int>(random() % (length + 1));
    for (int i = 0; i < length; ++i) {
        if (i == point) {
            text += '.';
        }
        text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 3 == 0) {
        text += 'e' + std::to_string(static_cast<int>(random() % 700) - 350);
    }
    line.add(text);
    line.add(hxr4c::read_double(text, NumberSyntax::general));
    line.add(hxr4c::read_double(text, NumberSyntax::fixed));
    line.add(hxr4c::parse_number(text, '.'));
    line.print();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: number_texts COUNT [SEED]\n", stderr);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 38);
    Line line(output());
    constexpr auto limits = std::numeric_limits<double>{};
    const double edges[] = {0.0,
                            -0.0,
                            limits.denorm_min(),
                            limits.min(),
                            limits.max(),
                            limits.lowest(),
                            limits.epsilon(),
                            limits.infinity(),
                            -limits.infinity(),
                            0.1,
                            0.125,
                            2.5,
                            1e-5,
                            1e-4,
                            1e15,
                            1e16,
                            1e21,
                            1e22,
                            1e23,
                            9007199254740993.0,
                            123456789012345680000.0,
                            99.995,
                            2.345,
                            -2.675,
                            0.03125,
                            1.0 / 3.0};
    for (const double x : edges) {
        write_value(line, x);
    }
    for (long i = 0; i < count; ++i) {
        const double x = hxr4c::double_from_bits(random());
        write_value(line, std::isnan(x) ? static_cast<double>(i) : x);
        // A length of a kite, with few digits.
        write_value(line, static_cast<double>(random() % 100'000'000) / 1e4);
        if (i % 4 == 0) {
            read_text(line, random);
        }
    }
    return line.finish() ? 0 : 1;
}

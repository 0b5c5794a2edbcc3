/*
 * Checks that TextLineSource splits raw bytes into lines at CR LF or bare LF only. A lone CR, a
 * NUL byte and a last line with no line end all stay ordinary line text, and nothing after a final
 * line end makes an extra empty line.
 */
#include <gtest/gtest.h>

#include "dimension_file/line_source.h"

namespace hxr4c {

namespace {

// Reads until read_line gives nothing, then asks once more, so a source that yields a line after
// reporting its end fails the test.
std::vector<std::string> all_lines(std::string_view bytes) {
    TextLineSource source(bytes);
    std::vector<std::string> lines;
    while (const auto line = source.read_line()) {
        lines.emplace_back(*line);
    }
    EXPECT_FALSE(source.read_line()) << "a line after the end";
    return lines;
}

}  // namespace

TEST(TextLineSource, SplitsAtCrLfAndBareLfOnly) {
    using namespace std::string_literals;
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"bare LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"empty lines", "\r\n\n\r\nx\r\n", {"", "", "", "x"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"nothing after a final line end", "a\r\n", {"a"}},
        {"empty file", "", {}},
        {"lone CR stays in the line", "a\rb\r\nc", {"a\rb", "c"}},
        {"CR-only line ends make one line", "a\rb\rc\r", {"a\rb\rc\r"}},
        {"CR CR LF keeps one CR", "a\r\r\nb", {"a\r", "b"}},
        {"NUL bytes are ordinary", "a\0b\r\n\0\n"s, {"a\0b"s, "\0"s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(all_lines(c.bytes), c.lines) << c.name;
    }
}

}  // namespace hxr4c

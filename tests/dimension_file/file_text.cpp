#include "dimension_file/file_text.h"

#include <gtest/gtest.h>

#include "dimension_file/line_sink.h"
#include "dimension_file/line_source.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"

namespace hxr4c::test {

std::string exported(Calculator& calc) {
    StringLineSink sink;
    if (!write_dimension_file(sink, take_snapshot(calc.kite(), calc.results()))) {
        return {};
    }
    return sink.bytes();
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF: " << bytes.substr(start);
            lines.push_back(bytes.substr(start));
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

std::string join_crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\r\n";
    }
    return out;
}

ReadResult read_into(Calculator& calc, const std::string& bytes, const std::string& title) {
    ReadResult result{ReadOutcome::complete, {}};
    TextLineSource source(bytes);
    result.outcome = read_dimension_file(source, calc.kite(), title, [&](const std::string& text) {
        result.messages.push_back(text);
    });
    return result;
}

}  // namespace hxr4c::test

/*
 * Test helpers for dimension files. They export a calculator's kite to CR LF bytes, split those
 * bytes into lines and join them again, and rewrite a file for another bridle count. They also
 * read bytes back into a calculator and collect its messages. with_bridle_count changes the count
 * line, then resizes both the row's numbered block and its secondary block, continuing new lines
 * from the spacing of the last two. Text that does not have the expected shape throws
 * std::invalid_argument.
 */
#include "dimension_file/file_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "dimension_file/line_sink.h"
#include "dimension_file/line_source.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"

namespace hxr4c::test {

std::string exported(Calculator& calc) {
    StringLineSink sink;
    // If the writer fails, an empty string is returned, so a test sees "" rather than a partial
    // file.
    if (!write_dimension_file(sink, take_snapshot(calc.kite(), calc.results()))) {
        return {};
    }
    return sink.bytes();
}

// A trailing CR LF ends the loop without an empty last line, so join_crlf of the result gives back
// well-formed bytes unchanged.
std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            // A last line without CR LF is reported but still kept, so the caller still sees the
            // text.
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

namespace {

void require(bool condition, const std::string& what) {
    if (!condition) {
        throw std::invalid_argument(what);
    }
}

// The fields of a bridle line, split at its TABs: "B6 =", "129.60", " brake line = ", "0".
std::vector<std::string> tab_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

// What a line says before its first TAB: "B6 =".
std::string label_of(const std::string& line) { return line.substr(0, line.find('\t')); }

std::string fixed2(double x) {
    std::ostringstream out;
    // The classic locale keeps '.' as the decimal point whatever global locale the test runs
    // under.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(2);
    out << x;
    return out.str();
}

// Cuts or extends the block of numbered lines "<prefix>1 =" ... to `count` lines.
void resize_block(std::vector<std::string>& lines, const std::string& prefix, int count) {
    const auto label = [&](int k) { return prefix + std::to_string(k) + " ="; };
    size_t first = 0;
    while (first < lines.size() && label_of(lines[first]) != label(1)) {
        ++first;
    }
    require(first < lines.size(), "no line " + label(1) + " in the file");
    int present = 0;
    while (first + present < lines.size() &&
           label_of(lines[first + present]) == label(present + 1)) {
        ++present;
    }
    // At least two lines are needed, because extending the block uses the difference between the
    // last two.
    require(present >= 2, "fewer than two lines " + prefix + "k in the file");
    if (count < present) {
        // When shrinking, the lines from count+1 to present are erased; when count equals present,
        // nothing changes.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first + count),
                    lines.begin() + static_cast<std::ptrdiff_t>(first + present));
        return;
    }
    for (int k = present + 1; k <= count; ++k) {
        std::vector<std::string> last = tab_fields(lines[first + k - 2]);
        const std::vector<std::string> before = tab_fields(lines[first + k - 3]);
        require(last.size() == 4 && before.size() == 4, "unexpected bridle line " + label(k - 1));
        // Example: with B5 at 131.20 and B6 at 129.60, step is 1.60, so B7 gets 128.00; the next
        // pass starts from B7, keeping the same step.
        const double step = std::stod(before[1]) - std::stod(last[1]);
        last[0] = label(k);
        last[1] = fixed2(std::stod(last[1]) - step);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first + k - 1),
                     last[0] + "\t" + last[1] + "\t" + last[2] + "\t" + last[3]);
    }
}

}  // namespace

std::string with_bridle_count(const std::string& bytes, Row row, int count) {
    std::vector<std::string> lines = crlf_lines(bytes);
    const std::string letter(1, row_letter(row));
    // Any row other than B gets the C label.
    const std::string count_label =
        row == Row::B ? "B (wing edge) bridles number =" : "C (wing mid) bridles number =";
    bool counted = false;
    for (std::string& line : lines) {
        if (label_of(line) == count_label) {
            // Every line with the count label is rewritten, not just the first.
            line = count_label + "\t" + std::to_string(count);
            counted = true;
        }
    }
    require(counted, "no line " + count_label + " in the file");
    resize_block(lines, letter, count);
    resize_block(lines, letter + " secondary", count);
    return join_crlf(lines);
}

ReadResult read_into(Calculator& calc, const std::string& bytes, const std::string& title) {
    // The outcome starts as complete but is always replaced by the reader's result; the lambda
    // collects each message in order.
    ReadResult result{ReadOutcome::complete, {}};
    TextLineSource source(bytes);
    result.outcome = read_dimension_file(source, calc.kite(), title, [&](const std::string& text) {
        result.messages.push_back(text);
    });
    return result;
}

}  // namespace hxr4c::test

#include "vrml_export/world_kites.h"

#include <gtest/gtest.h>

#include "dimension_file/file_text.h"
#include "vrml_export/kite_world.h"

namespace hxr4c::test {

void use_bridling(Started& s, Bridling mode) {
    s.calc.click_option(mode == Bridling::standard ? 0 : 1);
    s.calc.click_plot();
}

namespace {

// The lines of one row in one section of the file, "B1 =" … or "B secondary1 =" …, cut or
// extended to `count` bridles.
void set_row_count(std::vector<std::string>& lines, const std::string& prefix, int count) {
    std::vector<std::string> out;
    std::string last;
    int seen = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string number = std::to_string(seen + 1);
        if (line.rfind(prefix + number + " =", 0) == 0) {
            ++seen;
            last = line.substr(prefix.size() + number.size());
            if (seen <= count) {
                out.push_back(line);
            }
            const std::string next_label = prefix + std::to_string(seen + 1) + " =";
            const bool row_ends = i + 1 == lines.size() ||
                                  lines[i + 1].compare(0, next_label.size(), next_label) != 0;
            for (int extra = seen + 1; row_ends && extra <= count; ++extra) {
                out.push_back(prefix + std::to_string(extra) + last);
            }
            continue;
        }
        out.push_back(line);
    }
    lines = std::move(out);
}

void set_count_line(std::vector<std::string>& lines, const std::string& label, int count) {
    for (std::string& line : lines) {
        if (line.rfind(label, 0) == 0) {
            line = label + "\t" + std::to_string(count);
        }
    }
}

}  // namespace

void import_with_counts(Started& s, int b_bridles, int c_bridles) {
    std::vector<std::string> lines = crlf_lines(exported(s.calc));
    set_count_line(lines, "B (wing edge) bridles number =", b_bridles);
    set_count_line(lines, "C (wing mid) bridles number =", c_bridles);
    for (const auto& [prefix, count] :
         {std::pair{"B", b_bridles}, std::pair{"B secondary", b_bridles}, std::pair{"C", c_bridles},
          std::pair{"C secondary", c_bridles}}) {
        set_row_count(lines, prefix, count);
    }
    const ReadResult read = read_into(s.calc, join_crlf(lines));
    EXPECT_TRUE(read.messages.empty()) << read.messages.front();
}

std::string world_of(Started& s) { return vrml_world(s.kite(), s.calc.results()); }

}  // namespace hxr4c::test

#include "vrml_export/world_kites.h"

#include <gtest/gtest.h>

#include "dimension_file/file_text.h"
#include "vrml_export/kite_world.h"

namespace hxr4c::test {

void use_bridling(Started& s, Bridling mode) {
    s.calc.click_option(mode == Bridling::standard ? 0 : 1);
    s.calc.plot_Click();
}

void choose_counts(Started& s, Bridling mode, std::string_view c, std::string_view b) {
    s.calc.click_option(mode == Bridling::standard ? 0 : 1);
    ASSERT_TRUE(s.calc.bridle_counts_ok(c, b));
    s.calc.plot_Click();
}

void import_with_counts(Started& s, int b_bridles, int c_bridles) {
    const std::string bytes = with_bridle_count(
        with_bridle_count(exported(s.calc), Row::B, b_bridles), Row::C, c_bridles);
    const ReadResult read = read_into(s.calc, bytes);
    EXPECT_TRUE(read.messages.empty()) << read.messages.front();
}

std::string world_of(Started& s) { return vrml_world(s.kite(), s.calc.results()); }

}  // namespace hxr4c::test

// The cutting list carries the trim ladders of the C row and the brake lines: each rung is the
// one the trim ladder itself makes, in the machine's notation, and a ladder the kite cannot have
// is one line saying why.

#include <gtest/gtest.h>

#include "app/commands/workshop_files.h"
#include "app/explore/cutting_list_ladders.h"
#include "app/explore/trim_ladder.h"
#include "support/fixtures.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c::test {
namespace {

std::string record_text(const std::vector<std::string>& fields, char separator) {
    std::string record;
    for (const std::string& field : fields) {
        record += (record.empty() ? "" : std::string(1, separator)) + field;
    }
    return record + "\r\n";
}

std::string saved_csv(Started& s) {
    s.platform.next_files = {"/k/list.csv"};
    cutting_list_Click(s.calc, s.platform);
    return s.platform.files.at("/k/list.csv");
}

class LaddersInTheList : public testing::TestWithParam<char> {};

TEST_P(LaddersInTheList, RungsAreTheTrimLaddersOwn) {
    const char mark = GetParam();
    Started s(mark);
    const CalculatorState before = s.calc.state();
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
    ASSERT_EQ(list.ladders.size(), 2u);
    const std::string csv = saved_csv(s);
    const char separator = mark == ',' ? ';' : ',';
    const TrimLines rows[] = {TrimLines::C_row, TrimLines::brake_lines};
    for (size_t i = 0; i < 2; ++i) {
        const TrimSection& section = list.ladders[i];
        const auto ladder = trim_ladder(s.calc, {rows[i], 3, 0.5});
        ASSERT_TRUE(std::holds_alternative<SweepTable>(ladder));
        const auto& steps = std::get<SweepTable>(ladder).steps;
        EXPECT_TRUE(section.missing.empty()) << section.missing;
        ASSERT_EQ(section.rungs.size(), 7u);
        for (size_t r = 0; r < steps.size(); ++r) {
            const TrimRung& rung = section.rungs[r];
            // Bare numbers, the units in the column captions, so a spreadsheet reads them.
            EXPECT_EQ(rung.AoA + "°", steps[r].AoA);
            EXPECT_EQ(rung.thickness + "%", steps[r].Thickness);
            EXPECT_EQ(rung.stopped, steps[r].stopped);
            EXPECT_EQ(rung.change,
                      (steps[r].value > 0 ? "+" : "") + s.kite().format(steps[r].value));
            EXPECT_NE(csv.find("\n" + record_text(ladder_record(section, rung), separator)),
                      std::string::npos)
                << section.lines << " " << rung.change;
        }
        EXPECT_EQ(section.rungs.front().change, with_mark("-1.50", mark));
        EXPECT_EQ(section.rungs[3].change, with_mark("0.00", mark));
        EXPECT_EQ(section.rungs.back().change, with_mark("+1.50", mark));
        EXPECT_EQ(section.rungs[3].AoA + "°", s.text(FieldName::AoA));
        EXPECT_NE(csv.find(record_text(ladder_columns(section), separator)), std::string::npos);
    }
    EXPECT_TRUE(s.calc.state() == before);
}

INSTANTIATE_TEST_SUITE_P(Marks, LaddersInTheList, testing::Values('.', ','));

TEST(LaddersInTheList, ALadderTheKiteCannotHaveIsOneLineSayingWhy) {
    Started s;
    for (const FieldId id : trim_fields(s.kite(), TrimLines::brake_lines)) {
        for (const Row row : kRows) {
            if (length_field(row) == id.name) {
                ASSERT_TRUE(s.calc.click({brake_check(row), id.index}));
            }
        }
    }
    std::string csv = saved_csv(s);
    EXPECT_NE(
        csv.find("\nbrake lines,no ladder: no brake line to trim: no brake box is checked\r\n"),
        std::string::npos);
    EXPECT_EQ(csv.find("\nbrake lines,-"), std::string::npos);
    EXPECT_NE(csv.find("\nC row,+1.50,"), std::string::npos);

    s.calc.click_option(kCascadeBridling);
    s.calc.plot_Click();
    if (!s.calc.run_complete()) {
        GTEST_SKIP() << "this cascade kite has no list";
    }
    csv = saved_csv(s);
    EXPECT_NE(csv.find("\nC row,no ladder: the C bridles take no typed length in cascade "
                       "bridling\r\n"),
              std::string::npos);
    EXPECT_EQ(csv.find("\nC row,-"), std::string::npos);
}

}  // namespace
}  // namespace hxr4c::test

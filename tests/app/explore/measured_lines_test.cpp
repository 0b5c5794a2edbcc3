// A built kite's measured lines against the design: lengths equal to the design flag nothing and
// give the design's kite; one line off by more than the tolerance flags that line alone and gives
// the kite a user gets by typing that length; a file naming a line the kite has not, or holding a
// length that is no number, is refused naming the line. The calculator's own kite never changes.

#include <gtest/gtest.h>

#include "app/commands/workshop_files.h"
#include "app/explore/measured_lines.h"
#include "support/fixtures.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c::test {
namespace {

struct Case {
    char mark;
    bool cascade;
};

std::string case_name(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.cascade ? "cascade" : "standard") +
           (info.param.mark == ',' ? "_comma" : "_point");
}

class MeasuredLines : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (GetParam().cascade) {
            ASSERT_TRUE(s.calc.click_option(kCascadeBridling));
            s.calc.plot_Click();
            ASSERT_TRUE(s.calc.run_complete());
        }
    }
    // The lengths as the cutting list's CSV holds them, read back.
    std::map<std::string, double> design_lengths() {
        const auto texts = read_measured_csv(
            cutting_list_csv(cutting_list(s.calc, WorkshopSettings{})), GetParam().mark);
        EXPECT_TRUE(std::holds_alternative<MeasuredTexts>(texts));
        const auto lengths = measured_lengths(design_lines(s.calc, WorkshopSettings{}),
                                              std::get<MeasuredTexts>(texts), GetParam().mark);
        EXPECT_TRUE((std::holds_alternative<std::map<std::string, double>>(lengths)));
        return std::get<std::map<std::string, double>>(lengths);
    }

    Started s{GetParam().mark};
};

TEST_P(MeasuredLines, TheDesignsOwnLengthsFlagNothingAndGiveTheDesignsKite) {
    const CalculatorState before = s.calc.state();
    const auto lengths = design_lengths();
    EXPECT_EQ(lengths.size(), design_lines(s.calc, WorkshopSettings{}).size());
    const MeasuredCheck check = check_measured_lines(s.calc, WorkshopSettings{}, lengths);
    for (const MeasuredLine& line : check.lines) {
        EXPECT_FALSE(line.flagged) << line.name;
        EXPECT_EQ(line.measured, line.design) << line.name;
        EXPECT_EQ(line.difference, with_mark("0.00", GetParam().mark)) << line.name;
    }
    EXPECT_EQ(check.measured.AoA, s.text(FieldName::AoA));
    EXPECT_EQ(check.measured.Thickness, s.text(FieldName::Thickness));
    EXPECT_EQ(check.design.AoA, s.text(FieldName::AoA));
    EXPECT_TRUE(s.calc.state() == before);
}

TEST_P(MeasuredLines, OneLineTwoCentimetresLongFlagsThatLineAlone) {
    const CalculatorState before = s.calc.state();
    const std::vector<MeasuredLine> lines = design_lines(s.calc, WorkshopSettings{});
    for (const MeasuredLine& long_line : lines) {
        auto lengths = design_lengths();
        lengths[long_line.name] += 2;
        const MeasuredCheck check = check_measured_lines(s.calc, WorkshopSettings{}, lengths);
        for (const MeasuredLine& line : check.lines) {
            EXPECT_EQ(line.flagged, line.name == long_line.name)
                << long_line.name << " " << line.name;
            if (line.name == long_line.name) {
                EXPECT_EQ(line.difference, with_mark("+2.00", GetParam().mark));
            }
        }
    }
    EXPECT_TRUE(s.calc.state() == before);
}

TEST_P(MeasuredLines, TheMeasuredKiteIsTheKiteWithTheLengthTyped) {
    // A bridle of the standard kite, the row's primaries of the cascade kite.
    const std::string name = GetParam().cascade ? "C primary 1" : "A3";
    const FieldId id =
        GetParam().cascade ? FieldId{FieldName::C_pri} : FieldId{FieldName::A_length, 2};
    auto lengths = design_lengths();
    Started single(GetParam().mark);
    if (GetParam().cascade) {
        ASSERT_TRUE(single.calc.click_option(kCascadeBridling));
        single.calc.plot_Click();
        // Every primary of the row is one field: all measured alike.
        for (auto& [line, cm] : lengths) {
            if (line.starts_with("C primary ")) {
                cm += 3;
            }
        }
    } else {
        lengths[name] += 3;
    }
    single.set(id, single.kite().format(lengths[name]));
    const MeasuredCheck check = check_measured_lines(s.calc, WorkshopSettings{}, lengths);
    EXPECT_EQ(check.measured.AoA, single.text(FieldName::AoA));
    EXPECT_EQ(check.measured.Thickness, single.text(FieldName::Thickness));
    EXPECT_TRUE(check.measured_state == single.calc.state());
    if (!GetParam().cascade) {
        EXPECT_NE(check.measured.AoA, check.design.AoA);
    }
}

INSTANTIATE_TEST_SUITE_P(Kites, MeasuredLines,
                         testing::Values(Case{'.', false}, Case{',', false}, Case{'.', true},
                                         Case{',', true}),
                         case_name);

struct BadMeasuredFile {
    const char* name;
    const char* csv;  // with "," for the point, ";" for the comma
    const char* message;
};

class MeasuredFiles : public testing::TestWithParam<std::tuple<BadMeasuredFile, char>> {};

TEST_P(MeasuredFiles, AreRefusedNamingTheLine) {
    const auto& [file, mark] = GetParam();
    Started s(mark);
    std::string csv = file.csv;
    if (mark == ',') {
        for (char& c : csv) {
            c = c == ',' ? ';' : c == '.' ? ',' : c;
        }
    }
    const auto texts = read_measured_csv(csv, mark);
    std::string message;
    if (const auto* problem = std::get_if<std::string>(&texts)) {
        message = *problem;
    } else {
        const auto lengths = measured_lengths(design_lines(s.calc, WorkshopSettings{}),
                                              std::get<MeasuredTexts>(texts), mark);
        ASSERT_TRUE(std::holds_alternative<std::string>(lengths));
        message = std::get<std::string>(lengths);
    }
    EXPECT_EQ(message, with_mark(file.message, mark));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MeasuredFiles,
    testing::Combine(
        testing::Values(
            BadMeasuredFile{"unknown", "line,finished (cm)\r\nA3,170.40\r\nZ9,12.00\r\n",
                            "line Z9: no line of that name in this kite's cutting list"},
            BadMeasuredFile{"unreadable", "line,finished (cm)\r\nA3,170.40\r\nB2,abc\r\n",
                            "line B2: \"abc\" is not a length in cm"},
            BadMeasuredFile{"bare", "A3,170.40\r\nC9,1\r\n",
                            "line C9: no line of that name in this kite's cutting list"},
            BadMeasuredFile{"missing", "line,finished (cm)\r\nA3\r\n",
                            "line A3: no length in the record"},
            BadMeasuredFile{"empty", "\r\n", "no line and length in the file"}),
        testing::Values('.', ',')),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ',' ? "_comma" : "_point");
    });

TEST(MeasuredFile, AMeasuredColumnIsReadBeforeTheFinishedOne) {
    const auto texts = read_measured_csv(
        "\xEF\xBB\xBFline,finished (cm),measured (cm)\r\nA3,170.40,171.5\r\n"
        "\"B 2\",1,2\r\n\r\nnot,a,line\r\n",
        '.');
    ASSERT_TRUE(std::holds_alternative<MeasuredTexts>(texts));
    EXPECT_EQ(std::get<MeasuredTexts>(texts), (MeasuredTexts{{"A3", "171.5"}, {"B 2", "2"}}));
}

// A list written on a machine with the other decimal mark (a German builder's, read in France, or
// the other way round) is read by its own separator, its lengths in this machine's mark.
struct OtherMarkFile {
    const char* name;
    const char* csv;
    char mark;
    MeasuredTexts read;
};

class ListsOfTheOtherMark : public testing::TestWithParam<OtherMarkFile> {};

TEST_P(ListsOfTheOtherMark, AreReadInThisMachinesMark) {
    const OtherMarkFile& file = GetParam();
    const auto texts = read_measured_csv(file.csv, file.mark);
    ASSERT_TRUE(std::holds_alternative<MeasuredTexts>(texts)) << std::get<std::string>(texts);
    EXPECT_EQ(std::get<MeasuredTexts>(texts), file.read);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ListsOfTheOtherMark,
    testing::Values(
        OtherMarkFile{"comma_list_on_a_point_machine",
                      "master size A (cm);150,50\r\n\r\nline;finished (cm)\r\nA3;170,40\r\n"
                      "\"B primary 2\";88,5\r\n",
                      '.', MeasuredTexts{{"A3", "170.40"}, {"B primary 2", "88.5"}}},
        OtherMarkFile{"point_list_on_a_comma_machine",
                      "line,measured (cm)\r\nA3,170.40\r\nC8,1\r\n", ',',
                      MeasuredTexts{{"A3", "170,40"}, {"C8", "1"}}},
        OtherMarkFile{"own_list_kept_as_written", "line;measured (cm)\r\nA3;170,40\r\n", ',',
                      MeasuredTexts{{"A3", "170,40"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hxr4c::test

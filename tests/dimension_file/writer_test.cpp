/*
 * Checks the export writer. It covers the fixed lines of the start-up file for both decimal marks,
 * and field texts written as two-decimal numbers or unchanged. It also covers which bridles and
 * blank lines a changed count writes, and where writing stops. Writing stops when T is not a
 * number, when the sink refuses a line, or when a length is not finite. Tests export a started
 * calculator or pass a snapshot of its kite and results straight to write_dimension_file.
 */
#include <gtest/gtest.h>

#include "dimension_file/file_text.h"
#include "dimension_file/line_sink.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"

namespace hxr4c::test {

namespace {

// Lines of the start-up kite's file that do not depend on the solver, 1-based.
struct KeyLine {
    // A 1-based line number.
    int number;
    std::string text;
};
// The texts are written with '.'. Each test passes them through with_mark for its own mark before
// comparing.
const KeyLine kStartUpLines[] = {
    {1, "Kestrin DoduRide calculator -Calverin 2002-"},
    {2, ""},
    {4, ""},
    {6, ""},
    {7, "Kestrin DoduRide dimensions (all in cm) :"},
    {8, "A =\t138.00"},
    {9, "B =\t92.00"},
    {15, "H =\t12.00"},
    {16, "K =\t2.30"},
    {17, "L =\t15.33"},
    {20, "T =\t6.00"},
    {21, ""},
    {22, ""},
    {23, "Kestrin DoduRide surface : 2.85 meter square"},
    {26, "Kestrin DoduRide standard bridles spacing :"},
    {27, "A_A spacing (center panel) =\t11.50"},
    {28, "B_B spacing (wing edge)    =\t23.00"},
    {29, "C_C spacing (wing mid)     =\t19.00"},
    {30, ""},
    {32, "Kestrin DoduRide standard bridles dimensions :"},
    {33, "A (center) bridles number =\t12"},
    {34, "A1 =\t162.90" + kBrake + "0"},
    {43, "A10 =\t166.39" + kBrake + "0"},
    {44, "A11 =\t158.40" + kBrake + "1"},
    {45, "A12 =\t152.39" + kBrake + "1"},
    {46, ""},
    {47, "B (wing edge) bridles number =\t6"},
    {52, "B5 =\t137.70" + kBrake + "0"},
    {53, "B6 =\t129.60" + kBrake + "0"},
    {54, ""},
    {55, "C (wing mid) bridles number =\t6"},
    {60, "C5 =\t150.19" + kBrake + "1"},
    {61, "C6 =\t139.15" + kBrake + "1"},
    {62, ""},
    {63, ""},
    {64, "Kestrin DoduRide cascade bridles dimensions :"},
    {65, "A primary =\t88.50"},
    {78, ""},
    {79, "B primary =\t88.50"},
    {86, ""},
    {87, "C primary =\t88.50"},
};

// Builds the expected cascade line. The 0-based index i becomes the bridle's 1-based number, and
// the length goes through the kite's own format so it carries the machine's mark.
std::string secondary(Started& s, char row, size_t i, double length, int flag) {
    return std::string(1, row) + " secondary" + std::to_string(i + 1) + " =\t" +
           s.kite().format(length) + kBrake + std::to_string(flag);
}

// Fails on its `fail_at`-th line (1-based) and counts what was asked of it.
class FailingSink final : public LineSink {
public:
    // fail_at 0 never matches, because calls is already 1 at the first write, so such a sink takes
    // every line.
    explicit FailingSink(int fail_at) : fail_at_(fail_at) {}
    // Refused lines are counted too, so calls equals fail_at when the writer stops at the refused
    // line.
    bool write_line(std::string_view) override { return ++calls != fail_at_; }
    int calls = 0;

private:
    int fail_at_;
};

}  // namespace

// The parameter is the machine's decimal mark.
class StartUpFile : public testing::TestWithParam<char> {};

TEST_P(StartUpFile, HoldsEveryLineInPlaceWithTheMachineMark) {
    const char mark = GetParam();
    Started s{mark};
    const std::string bytes = exported(s.calc);
    const std::vector<std::string> lines = crlf_lines(bytes);
    ASSERT_EQ(lines.size(), 93u);
    // The last line ends with CR LF like all the others.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines[2], "for detailed information refer to https://www.example.org/hxr4c");
    for (const KeyLine& key : kStartUpLines) {
        EXPECT_EQ(lines[static_cast<size_t>(key.number - 1)], with_mark(key.text, mark))
            << "line " << key.number;
    }
    // The cascade section: the first A secondary less T, the others as the solver left them,
    // each with the brake flag of the standard section.
    const ProfileResults& r = s.calc.results();
    EXPECT_EQ(lines[65], secondary(s, 'A', 0, r.A.upper_length[0] - 6.0, 0));
    for (size_t i = 1; i < 12; ++i) {
        // The brake flags repeat the standard section: A11, A12, C5 and C6 have 1 and every other
        // bridle has 0.
        EXPECT_EQ(lines[65 + i], secondary(s, 'A', i, r.A.upper_length[i], i >= 10 ? 1 : 0));
    }
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[79 + i], secondary(s, 'B', i, r.B.upper_length[i], 0));
        EXPECT_EQ(lines[87 + i], secondary(s, 'C', i, r.C.upper_length[i], i >= 4 ? 1 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(BothMarks, StartUpFile, testing::Values('.', ','));

// Each case puts a raw text into one field and expects it on the given 1-based line. Numbers are
// written with two decimals, so "12.345" gives 12.35 and "007" gives 7.00, and "-3" is written as
// -3.00. Empty and non-numeric texts are written as they are.
TEST(DimensionWriter, WritesFieldTextsAsNumbersOrUnchanged) {
    struct Case {
        FieldName field;
        std::string text;
        int line;
        std::string expected;
    };
    const Case cases[] = {
        {FieldName::B, "12.345", 9, "B =\t12.35"},
        {FieldName::C, "007", 10, "C =\t7.00"},
        {FieldName::D, "-3", 11, "D =\t-3.00"},
        {FieldName::E, "", 12, "E =\t"},
        {FieldName::G, "abc", 14, "G =\tabc"},
        {FieldName::surface, "", 23, "Kestrin DoduRide surface :  meter square"},
        {FieldName::surface, "3.456", 23, "Kestrin DoduRide surface : 3.46 meter square"},
        {FieldName::B_B, "x", 28, "B_B spacing (wing edge)    =\tx"},
        {FieldName::A_pri, "", 65, "A primary =\t"},
        {FieldName::C_pri, "90.1", 87, "C primary =\t90.10"},
    };
    for (const Case& c : cases) {
        Started s;
        s.field({c.field}).text = c.text;  // as the window shows it, without any handling
        const std::vector<std::string> lines = crlf_lines(exported(s.calc));
        ASSERT_EQ(lines.size(), 93u);
        EXPECT_EQ(lines[static_cast<size_t>(c.line - 1)], c.expected) << c.text;
    }
}

TEST(DimensionWriter, WritesOnlyTheBridlesInUseWithTheBlankLinesKept) {
    Started s;
    // With 4 B and 8 C bridles the total is still 93 lines, as at start-up, but the C section
    // begins two lines earlier.
    ASSERT_TRUE(s.calc.bridle_counts_ok("8", "4"));
    s.calc.plot_Click();  // the redraw fills the standard lengths of the new C entries
    const std::vector<std::string> lines = crlf_lines(exported(s.calc));
    // Each bridle takes two lines, one standard and one cascade, plus 45 fixed lines.
    ASSERT_EQ(lines.size(), 45u + 2 * (12 + 4 + 8));
    EXPECT_EQ(lines[46], "B (wing edge) bridles number =\t4");
    EXPECT_EQ(lines[50], "B4 =\t144.85" + kBrake + "0");
    EXPECT_EQ(lines[51], "");
    EXPECT_EQ(lines[52], "C (wing mid) bridles number =\t8");
    EXPECT_EQ(lines[59], "C7 =\t152.71" + kBrake + "1");
    EXPECT_EQ(lines[60], "C8 =\t144.51" + kBrake + "1");
    EXPECT_EQ(lines[61], "");
    EXPECT_EQ(lines[62], "");
    EXPECT_EQ(lines[63], "Kestrin DoduRide cascade bridles dimensions :");
    EXPECT_EQ(lines[78], "B primary =\t88.50");
    // The cascade B section holds only B secondary1 to B secondary4, followed by the blank line
    // before the C primary.
    EXPECT_EQ(lines[82].rfind("B secondary4 =\t", 0), 0u);
    EXPECT_EQ(lines[83], "");
    EXPECT_EQ(lines[84], "C primary =\t88.50");
    EXPECT_EQ(lines.back().rfind("C secondary8 =\t", 0), 0u);
}

// The first A secondary is its upper length less T. An empty T text stops the writer just before
// that line.
TEST(DimensionWriter, StopsBeforeTheFirstASecondaryWhenTIsNotANumber) {
    Started s;
    s.field({FieldName::T}).text = "";
    StringLineSink sink;
    EXPECT_FALSE(write_dimension_file(sink, take_snapshot(s.kite(), s.calc.results())));
    const std::vector<std::string> lines = crlf_lines(sink.bytes());
    // 65 lines reach the sink, ending with the A primary, and the empty T line itself is still
    // written as "T =\t".
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[19], "T =\t");
    EXPECT_EQ(lines.back(), "A primary =\t88.50");
}

TEST(DimensionWriter, StopsAtTheFirstLineTheSinkRefuses) {
    Started s;
    const DimensionSnapshot snapshot = take_snapshot(s.kite(), s.calc.results());
    // The writer stops at the first refused line, so it makes no further call for any position:
    // the first line, the second, a middle line or the last.
    for (const int fail_at : {1, 2, 40, 93}) {
        FailingSink sink(fail_at);
        EXPECT_FALSE(write_dimension_file(sink, snapshot)) << fail_at;
        EXPECT_EQ(sink.calls, fail_at);
    }
    FailingSink never(0);
    EXPECT_TRUE(write_dimension_file(never, snapshot));
    // A sink that refuses nothing gets all 93 lines.
    EXPECT_EQ(never.calls, 93);
}

TEST(DimensionWriter, RefusesLengthsThatAreNotFinite) {
    Started s;
    DimensionSnapshot snapshot = take_snapshot(s.kite(), s.calc.results());
    // rows[1] is the B row, and index 2 is B secondary3.
    snapshot.rows[1].upper_length[2] = std::numeric_limits<double>::infinity();
    StringLineSink sink;
    EXPECT_FALSE(write_dimension_file(sink, snapshot));
    EXPECT_EQ(sink.bytes().find("\tinf"), std::string::npos);
    // Nothing is written for B secondary3, so B secondary2 is the last line in the sink.
    EXPECT_EQ(crlf_lines(sink.bytes()).back().rfind("B secondary2 =", 0), 0u);
}

}  // namespace hxr4c::test

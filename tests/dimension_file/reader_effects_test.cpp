/*
 * Checks what an import leaves in a calculator: the model's references and counts, field texts,
 * visibility, the caption and the extra dart. It also checks how counts are rounded, which lines
 * are ignored, which line ends are accepted and which number forms are taken. Each test exports a
 * started kite, splits the file into CR LF lines, edits some of them and joins them again. It then
 * reads the result into a fresh calculator, so every change seen comes from the file.
 */
#include <gtest/gtest.h>

#include "dimension_file/file_text.h"

namespace hxr4c::test {

namespace {

// Numbers are 1-based. at() makes an edit beyond the file's end throw instead of writing out of
// bounds.
void replace_lines(std::vector<std::string>& lines,
                   std::initializer_list<std::pair<int, std::string>> edits) {
    for (const auto& [number, text] : edits) {
        lines.at(static_cast<size_t>(number - 1)) = text;
    }
}

// The start-up kite's export as lines, written on a machine that uses the given decimal mark.
std::vector<std::string> start_up_lines(char mark = '.') {
    Started s{mark};
    return crlf_lines(exported(s.calc));
}

}  // namespace

// The source kite has 8 C and 4 B bridles. That gives 45 + 2 x (12 + 4 + 8) = 93 lines, so the
// sections before the counts keep their start-up line numbers.
TEST(DimensionReader, MakesTheFileTheReferenceKiteAndLaysOutTheRows) {
    Started source;
    ASSERT_TRUE(source.calc.bridle_counts_ok("8", "4"));
    source.calc.plot_Click();
    std::vector<std::string> lines = crlf_lines(exported(source.calc));
    // By number, the edits are: 8 is A, 9 is B, 11 is D, 17 is L, 28 is the B_B spacing, 34 is A1
    // (given brake flag 1) and 65 is the A primary.
    replace_lines(lines, {{8, "A =\t150.00"},
                          {9, "B =\t90.00"},
                          {11, "D =\t200.00"},
                          {17, "L =\t15.00"},
                          {28, "B_B spacing (wing edge)    =\t30.00"},
                          {34, "A1 =\t160.00\t brake line = \t1"},
                          {65, "A primary =\t80.00"}});

    Started s;
    const ReadResult read = read_into(s.calc, join_crlf(lines), "wing.HXR4C.txt");
    ASSERT_EQ(read.outcome, ReadOutcome::complete);
    EXPECT_TRUE(read.messages.empty());
    const WingModel& m = s.kite().model;
    EXPECT_EQ(m.A_ref, 150.0);
    EXPECT_EQ(m.B_ref, 90.0);
    EXPECT_EQ(m.D_ref, 200.0);
    EXPECT_EQ(m.B_B_ref, 30.0);
    EXPECT_EQ(m.A_pri_ref, 80.0);
    EXPECT_EQ(m.B_bridles, 4);
    EXPECT_EQ(m.C_bridles, 8);
    // Planform fields take the file's texts without being rescaled from A.
    EXPECT_EQ(s.text(FieldName::A), "150.00");
    EXPECT_EQ(s.text(FieldName::E), "149.37");
    // A bridle written while A shows 150.00 is rescaled to the reference size 138, then the end
    // of the import takes the shown length as the reference.
    EXPECT_EQ(s.text({FieldName::A_length, 0}), "160.00");
    EXPECT_EQ(m.A_length_std[0], 160.0);
    EXPECT_EQ(m.A_length_ref[0], 160.0);
    EXPECT_EQ(s.check({CheckName::Check_brake_A, 0}).value, 1);
    // C8 gets the 144.51 that the source kite wrote for it, which shows that the C row was read at
    // its count of 8.
    EXPECT_EQ(m.C_length_ref[7], 144.51);
    // The B row has six fields, so with a count of 4 the fields and brake boxes of B5 and B6 must
    // be hidden.
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(s.field({FieldName::B_length, j}).visible, j < 4) << j;
        EXPECT_EQ(s.check({CheckName::Check_brake_B, j}).visible, j < 4) << j;
    }
    for (int j = 0; j < 8; ++j) {
        EXPECT_TRUE(s.field({FieldName::C_length, j}).visible) << j;
        EXPECT_TRUE(s.check({CheckName::Check_brake_C, j}).visible) << j;
    }
    EXPECT_EQ(s.kite().form.caption, "Kestrin Para Wing (model 4C) - wing.HXR4C.txt");
    EXPECT_TRUE(s.kite().form.extra_dart.visible);  // 90 \ 15 = 6
    // The surface is A x D in square centimetres turned into square metres.
    EXPECT_EQ(s.text(FieldName::surface), "3.00");  // 150 x 200 / 10000
}

TEST(DimensionReader, LeavesRowAVisibleAndHidesTheDartByTheRoundedRatio) {
    std::vector<std::string> lines = start_up_lines();
    // Three A rows: the lines of bridles 4 to 12 go from both sections.
    lines[32] = "A (center) bridles number =\t3";
    std::erase_if(lines, [](const std::string& line) {
        for (int i = 4; i <= 12; ++i) {
            const std::string n = std::to_string(i) + " =";
            // Removes A4 to A12 and A secondary4 to A secondary12, nine lines from each section.
            // The space before "=" keeps "A1 =" from matching "A10 =".
            if (line.starts_with("A" + n) || line.starts_with("A secondary" + n)) {
                return true;
            }
        }
        return false;
    });
    ASSERT_EQ(lines.size(), 93u - 18u);
    replace_lines(lines, {{9, "B =\t90.00"}, {17, "L =\t20.40"}});
    Started s;
    const ReadResult read = read_into(s.calc, join_crlf(lines));
    ASSERT_EQ(read.outcome, ReadOutcome::complete);
    EXPECT_TRUE(read.messages.empty());
    EXPECT_EQ(s.kite().model.A_bridles, 3);
    // The A row keeps all twelve fields visible even though the count is 3.
    for (int j = 0; j < 12; ++j) {
        EXPECT_TRUE(s.field({FieldName::A_length, j}).visible) << j;
    }
    // L = 20.40 is rounded to 20 before the division, so the ratio is 4.
    EXPECT_FALSE(s.kite().form.extra_dart.visible);  // 90 \ 20 = 4
}

// B_rows is the B count the source kite is exported with. B_count and C_count are the texts
// written into the count lines, and B_bridles is the count the import must keep.
TEST(DimensionReader, RoundsCountsHalfToEven) {
    struct Case {
        std::string B_count;
        int B_rows;
        std::string C_count;
        int B_bridles;
    };
    // Halves go to the even neighbour: 4.50 and 4,5 give 4, and 5.5 gives 6. Both decimal marks
    // are read, and 5.49 and 6.4 round down.
    const Case cases[] = {
        {"4.50", 4, "6", 4},
        {"4,5", 4, "6", 4},
        {"5.5", 6, "6", 6},
        {"5.49", 5, "6.4", 5},
    };
    for (const Case& c : cases) {
        Started source;
        ASSERT_TRUE(source.calc.bridle_counts_ok("6", std::to_string(c.B_rows)));
        source.calc.plot_Click();
        std::vector<std::string> lines = crlf_lines(exported(source.calc));
        lines[46] = "B (wing edge) bridles number =\t" + c.B_count;
        // The B count is at index 46, followed by B_rows bridle lines and one blank line. For
        // B_rows = 4 the C count line is therefore at index 52.
        lines[static_cast<size_t>(47 + c.B_rows + 1)] =
            "C (wing mid) bridles number =\t" + c.C_count;
        Started s;
        const ReadResult read = read_into(s.calc, join_crlf(lines));
        EXPECT_EQ(read.outcome, ReadOutcome::complete) << c.B_count;
        EXPECT_TRUE(read.messages.empty()) << c.B_count;
        EXPECT_EQ(s.kite().model.B_bridles, c.B_bridles) << c.B_count;
        EXPECT_EQ(s.kite().model.C_bridles, 6) << c.C_count;
    }
}

TEST(DimensionReader, IgnoresTheLinesItSkips) {
    std::vector<std::string> lines = start_up_lines();
    // The count 12 takes in the literal's terminating NUL, so each junk line ends with a NUL byte
    // after control bytes, TABs and a 0xFF byte.
    const std::string junk = std::string("\x01\x02 junk \t\t\xff", 12);
    // The lines listed are ones the reader passes over. Their text must not change any field.
    for (const int number : {2,  3,  4,  5,  6,  7,  21, 22, 23, 24, 25, 26, 30, 31,
                             32, 46, 54, 62, 63, 64, 66, 77, 78, 80, 86, 88, 93}) {
        lines.at(static_cast<size_t>(number - 1)) = junk;
    }
    // plain imports nothing and serves as the reference for every field text.
    Started plain;
    Started s;
    const ReadResult read = read_into(s.calc, join_crlf(lines));
    EXPECT_EQ(read.outcome, ReadOutcome::complete);
    EXPECT_TRUE(read.messages.empty());
    for (const FieldId id : Form::all_fields()) {
        EXPECT_EQ(s.text(id), plain.text(id)) << control_name(id);
    }
}

TEST(DimensionReader, AcceptsBareLfLineEndsAndRefusesCrOnlyOnes) {
    const std::vector<std::string> lines = start_up_lines();
    std::string lf;
    std::string mixed;
    std::string cr;
    // lf ends every line with a bare LF, mixed alternates LF and CR LF, and cr uses a lone CR.
    for (size_t i = 0; i < lines.size(); ++i) {
        lf += lines[i] + "\n";
        mixed += lines[i] + (i % 2 == 0 ? "\n" : "\r\n");
        cr += lines[i] + "\r";
    }
    for (const std::string& bytes : {lf, mixed}) {
        Started s;
        const ReadResult read = read_into(s.calc, bytes);
        EXPECT_EQ(read.outcome, ReadOutcome::complete);
        EXPECT_TRUE(read.messages.empty());
    }
    Started s;
    const ReadResult read = read_into(s.calc, cr);
    // With CR-only ends the whole file is a single line, so the import stops at its first check
    // with a single message.
    EXPECT_EQ(read.outcome, ReadOutcome::ended_with_message);
    EXPECT_EQ(read.messages.size(), 1u);
}

TEST(DimensionReader, TakesNumbersOnlyInTheStrictForm) {
    using namespace std::string_literals;
    struct Case {
        std::string value;
        std::string message;  // empty: taken
    };
    const Case cases[] = {
        {"92", ""},
        {"92.", ""},
        {".5", ""},
        {"0092,50", ""},
        {"92.00 ", "error line 9 : expected numeric value"},
        {" 92", "error line 9 : expected numeric value"},
        {"+92", "error line 9 : expected numeric value"},
        {"9e1", "error line 9 : expected numeric value"},
        {"92.0.0", "error line 9 : expected numeric value"},
        {"9\0"
         "2"s,
         "error line 9 : expected numeric value"},
        {std::string(400, '9'), "error line 9 : expected numeric value"},
        {"-0", "error line 9 : expected positive value"},
        {"", "error line 9 : expected numeric value"},
        {".", "error line 9 : expected numeric value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = start_up_lines();
        lines[8] = "B =\t" + c.value;
        Started s;
        const ReadResult read = read_into(s.calc, join_crlf(lines));
        // A bad value only adds a message; the read still goes on to the end.
        EXPECT_EQ(read.outcome, ReadOutcome::complete) << c.value;
        EXPECT_EQ(read.messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector{c.message})
            << c.value;
    }
}

}  // namespace hxr4c::test

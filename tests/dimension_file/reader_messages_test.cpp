/*
 * Runs a table of import messages. Each case edits lines of the start-up kite's export, can cut
 * the file short, and reads it into a fresh calculator. The test then compares the messages in
 * order, the outcome and the caption, and an optional callback checks what the failed line left.
 * Value, spacing, primary and count label, TAB and sign errors are reported while reading goes on.
 * Count range errors and bad row labels or lengths end the read with their message, while an
 * unreadable brake flag, a file cut short or an empty file end it without one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "dimension_file/file_text.h"
#include "dimension_file/fixed_texts.h"
#include "wing_model/design_form.h"

namespace hxr4c::test {

namespace {

// The start-up kite's file with some lines replaced (1-based) and optionally cut short.
struct Edit {
    // A 1-based line number.
    int line;
    std::string text;
};

struct MessageCase {
    std::string name;
    std::vector<Edit> edits;
    std::vector<std::string> messages;
    ReadOutcome outcome;
    // then runs after the common checks. keep_lines cuts the file to that many lines after the
    // edits are made.
    std::function<void(Started&)> then = nullptr;
    std::optional<size_t> keep_lines = std::nullopt;
};

// A std::string copy of the signature, so that cases can join it to other text with +.
const std::string kSignature(kDimensionSignature);

void shows(Started& s, FieldId id, const std::string& text) {
    EXPECT_EQ(s.text(id), text) << control_name(id);
}

std::vector<MessageCase> message_cases() {
    return {
        {"signature with a trailing blank",
         {{1, kSignature + " "}},
         {"incorrect import file format : expected string (" + kSignature + ")"},
         ReadOutcome::ended_with_message,
         [](Started& s) { EXPECT_EQ(s.kite().model.A_ref, 138.0); }},
        {"value line label",
         {{9, "b =\t50.00"}},
         {"error line 9 : expected B = string"},
         ReadOutcome::complete,
         [](Started& s) {
             // Labels are compared with their case, so "b =" is refused and B keeps its start-up
             // text and reference.
             shows(s, {FieldName::B}, "92");
             EXPECT_EQ(s.kite().model.B_ref, 92.0);
         }},
        {"value line without TAB",
         {{17, "L = 20.00"}},
         {"error line 17 : expected TAB between fields"},
         ReadOutcome::complete,
         [](Started& s) { shows(s, {FieldName::L}, "15.3333333333333"); }},
        {"value not a number",
         {{10, "C =\t57.16 cm"}},
         {"error line 10 : expected numeric value"},
         ReadOutcome::complete,
         [](Started& s) { shows(s, {FieldName::C}, "57.16"); }},
        {"value not positive",
         {{9, "B =\t0.00"}},
         {"error line 9 : expected positive value"},
         ReadOutcome::complete,
         [](Started& s) { shows(s, {FieldName::B}, "92"); }},
        {"spacing not a number",
         {{28, "B_B spacing (wing edge)    =\t"}},
         {"error line 28 : expected numeric value"},
         ReadOutcome::complete,
         [](Started& s) { shows(s, {FieldName::B_B}, "23"); }},
        {"primary not a number, kept and normalised by its change handling",
         {{87, "C primary =\tnone"}},
         {"error line 87 : expected numeric value"},
         ReadOutcome::complete,
         [](Started& s) { shows(s, {FieldName::C_pri}, "88.50"); }},
        {"count line label",
         {{33, "a (center) bridles number =\t12"}},
         {"error line 33 : expected A = string"},
         ReadOutcome::complete,
         [](Started& s) { EXPECT_EQ(s.kite().model.A_bridles, 12); }},
        {"count line without TAB",
         {{55, "C (wing mid) bridles number = 6"}},
         {"error line 55 : expected TAB between fields"},
         ReadOutcome::complete},
        {"count not positive",
         {{47, "B (wing edge) bridles number =\t-4"}},
         {"error line 47 : expected positive value"},
         ReadOutcome::complete,
         [](Started& s) { EXPECT_EQ(s.kite().model.B_bridles, 6); }},
        {"count of A beyond its row",
         {{33, "A (center) bridles number =\t13"}},
         {"error line 33 : expected A bridles number from 1 to 12"},
         ReadOutcome::ended_with_message,
         [](Started& s) { EXPECT_EQ(s.kite().model.A_bridles, 12); }},
        {"count of B rounding to 0",
         {{47, "B (wing edge) bridles number =\t0.4"}},
         {"error line 47 : expected B bridles number from 1 to 6"},
         ReadOutcome::ended_with_message,
         [](Started& s) { EXPECT_EQ(s.kite().model.B_bridles, 6); }},
        {"count of C beyond its row",
         {{55, "C (wing mid) bridles number =\t8.51"}},
         {"error line 55 : expected C bridles number from 1 to 8"},
         ReadOutcome::ended_with_message,
         [](Started& s) { EXPECT_EQ(s.kite().model.C_bridles, 6); }},
        {"row line of another row",
         {{35, "B2 =\t150.00" + kBrake + "0"}},
         {"error line 35 : expected A = string"},
         ReadOutcome::ended_with_message},
        {"empty row line",
         {{49, ""}},
         {"error line 49 : expected B = string"},
         ReadOutcome::ended_with_message},
        {"row line without any TAB is skipped silently",
         {{34, "A1 = 150.00 brake line = 1"}},
         {},
         ReadOutcome::complete,
         [](Started& s) {
             // A row line with no TAB at all brings no message. A1 and A2 keep their start-up
             // lengths.
             shows(s, {FieldName::A_length, 0}, "162.90");
             shows(s, {FieldName::A_length, 1}, "168.90");
         }},
        {"row line without its second TAB",
         {{34, "A1 =\t150.00"}},
         {"error line 34 : expected  TAB between fields"},
         ReadOutcome::complete,
         [](Started& s) {
             // Row-line messages are spelled with two blanks after "expected", and the comparison
             // is exact.
             shows(s, {FieldName::A_length, 0}, "162.90");
         }},
        {"row length not a number",
         {{48, "B1 =\t15O.00" + kBrake + "0"}},
         {"error line 48 : expected numeric value"},
         ReadOutcome::ended_with_message},
        {"row length not positive",
         {{56, "C1 =\t-1.00" + kBrake + "0"}},
         {"error line 56 : expected positive value"},
         ReadOutcome::ended_with_message},
        {"row line without its third TAB keeps the length",
         {{34, "A1 =\t150.00\t brake line = 1"}},
         {"error line 34 : expected  TAB between fields"},
         ReadOutcome::complete,
         [](Started& s) {
             // The length is taken before the brake part fails, so A1 shows 150.00 while its flag
             // keeps its start-up 0.
             shows(s, {FieldName::A_length, 0}, "150.00");
             EXPECT_EQ(s.check({CheckName::Check_brake_A, 0}).value, 0);
         }},
        {"brake flag neither 0 nor 1",
         {{44, "A11 =\t150.00" + kBrake + "2"}},
         {"error line 44 : expected  0 or 1 for brake value"},
         ReadOutcome::complete,
         [](Started& s) {
             // A flag of 2 is reported, the length is still taken, and A11 keeps its start-up flag
             // of 1.
             shows(s, {FieldName::A_length, 10}, "150.00");
             EXPECT_EQ(s.check({CheckName::Check_brake_A, 10}).value, 1);
         }},
        {"several messages, one at a time in file order",
         {{9, "B =\t0"}, {28, "B_B spacing"}, {44, "A11 =\t158.40" + kBrake + "0.5"}},
         {"error line 9 : expected positive value", "error line 28 : expected TAB between fields",
          "error line 44 : expected  0 or 1 for brake value"},
         ReadOutcome::complete},
        {"brake flag not a number ends silently",
         {{34, "A1 =\t150.00" + kBrake + "x"}},
         {},
         ReadOutcome::ended_silently,
         [](Started& s) {
             // A1's length has already been applied when the flag stops the read. Because the read
             // did not finish, the caption stays the window's own.
             shows(s, {FieldName::A_length, 0}, "150.00");
         }},
        {"file cut after line 20 keeps what it applied",
         {{8, "A =\t150.00"}},
         {},
         ReadOutcome::ended_silently,
         [](Started& s) {
             shows(s, {FieldName::A}, "150.00");
             EXPECT_EQ(s.kite().model.A_ref, 150.0);
         },
         20},
        {"empty file", {}, {}, ReadOutcome::ended_silently, nullptr, 0},
    };
}

}  // namespace

TEST(DimensionReader, ShowsEachMessageOfItsTable) {
    Started source;
    // The start-up file is exported once and copied for each case.
    const std::vector<std::string> start_up = crlf_lines(exported(source.calc));
    for (const MessageCase& c : message_cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = start_up;
        for (const Edit& edit : c.edits) {
            lines.at(static_cast<size_t>(edit.line - 1)) = edit.text;
        }
        // The edits are made before the cut, so every edit must name one of the 93 lines of the
        // full file.
        if (c.keep_lines) {
            lines.resize(*c.keep_lines);
        }
        Started s;
        const ReadResult result = read_into(s.calc, join_crlf(lines), "kite.HXR4C.txt");
        EXPECT_EQ(result.messages, c.messages);
        EXPECT_EQ(result.outcome, c.outcome);
        // Only a file read to its end names itself in the caption.
        EXPECT_EQ(s.kite().form.caption, c.outcome == ReadOutcome::complete
                                             ? "Kestrin Para Wing (model 4C) - kite.HXR4C.txt"
                                             : kWindowCaption);
        if (c.then) {
            c.then(s);
        }
    }
}

}  // namespace hxr4c::test

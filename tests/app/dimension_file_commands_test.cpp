/*
 * These tests drive the dimension file's export and import commands against a recording platform
 * and check the dialogs requested, the files map written or read, the messages shown and the
 * window caption. Each dialog takes the next answer queued in next_files, in order, and an empty
 * answer cancels it. Round trips export on one calculator, copy that platform's whole files map
 * into a second platform, and import there. Several tests also compare the whole form's texts
 * through all_texts, to show that a cancelled or failed command leaves the kite as it was.
 */
#include <gtest/gtest.h>

#include "dimension_file/file_text.h"
#include "wing_model/design_form.h"

namespace hxr4c::test {

namespace {

// Both dialogs share this filter. A filter_index of 2 selects the HXR4C text entry, the second of
// its label and pattern pairs.
const char* const kFilter = "All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt";

// Exports `first`'s kite through the dialog and imports the file on `second`.
void export_then_import(Started& first, Started& second) {
    // The export must run before the map is copied, so that the second platform can read the file
    // at the same path its own dialog then returns.
    first.platform.next_files = {"/home/k/kite.HXR4C.txt"};
    first.calc.export_Click();
    second.platform.files = first.platform.files;
    second.platform.next_files = {"/home/k/kite.HXR4C.txt"};
    second.calc.import_Click();
}

}  // namespace

// Only the requests are checked. Export proposes a file name in the documents folder, while import
// proposes no name and opens in that folder.
TEST(DimensionCommands, AskTheDialogForTheirOwnFileType) {
    Started s;
    s.calc.export_Click();
    s.calc.import_Click();
    ASSERT_EQ(s.platform.dialogs.size(), 2u);
    const FileDialogRequest& save = s.platform.dialogs[0];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.title, "Export Kestrin DoduRide dimensions to file");
    EXPECT_EQ(save.filter, kFilter);
    EXPECT_EQ(save.filter_index, 2);
    EXPECT_EQ(save.proposed_name, s.platform.documents + "/kite.HXR4C.txt");
    EXPECT_EQ(save.kind, "dimensions");
    const FileDialogRequest& open = s.platform.dialogs[1];
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.title, "Import Kestrin DoduRide dimensions from file");
    EXPECT_EQ(open.filter, kFilter);
    EXPECT_EQ(open.filter_index, 2);
    EXPECT_EQ(open.proposed_name, "");
    EXPECT_EQ(open.folder, s.platform.documents);
    EXPECT_EQ(open.kind, "dimensions");
}

TEST(DimensionCommands, CancelChangesNothingAndSaysNothing) {
    Started s;
    s.platform.files["/home/k/kite.HXR4C.txt"] = "old";
    const std::vector<std::string> before = s.all_texts();
    // The two empty answers cancel the export's dialog and then the import's, in that order. The
    // old file, the caption and every field stay as they were.
    s.platform.next_files = {"", ""};
    s.calc.export_Click();
    s.calc.import_Click();
    EXPECT_EQ(s.platform.dialogs.size(), 2u);
    EXPECT_EQ(s.platform.files.size(), 1u);
    EXPECT_EQ(s.platform.files["/home/k/kite.HXR4C.txt"], "old");
    EXPECT_TRUE(s.platform.messages.empty());
    EXPECT_EQ(s.kite().form.caption, kWindowCaption);
    EXPECT_EQ(s.all_texts(), before);
}

TEST(DimensionCommands, ExportSavesTheWholeFileAndNamesItInTheCaption) {
    Started s;
    s.platform.next_files = {"/home/k/kite"};  // typed without an extension: used as typed
    s.calc.export_Click();
    ASSERT_EQ(s.platform.files.count("/home/k/kite"), 1u);
    EXPECT_EQ(s.platform.files["/home/k/kite"], exported(s.calc));
    EXPECT_TRUE(s.platform.messages.empty());
    // The caption takes the saved file's name without its folder: "/home/k/kite" gives "kite".
    EXPECT_EQ(s.kite().form.caption, "Kestrin Para Wing (model 4C) - kite");
}

TEST(DimensionCommands, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    Started s;
    s.platform.files["/home/k/kite.HXR4C.txt"] = "old";
    // The save is refused for this path, so the old text must survive. The message names the path
    // and the reason, and the caption keeps the window's own.
    s.platform.unwritable = {"/home/k/kite.HXR4C.txt"};
    s.platform.next_files = {"/home/k/kite.HXR4C.txt"};
    s.calc.export_Click();
    EXPECT_EQ(s.platform.files["/home/k/kite.HXR4C.txt"], "old");
    EXPECT_EQ(s.platform.messages,
              std::vector<std::string>{"The dimension file could not be written: "
                                       "/home/k/kite.HXR4C.txt: Permission denied"});
    EXPECT_EQ(s.kite().form.caption, kWindowCaption);
}

TEST(DimensionCommands, AnExportThatCannotBeProducedSavesNothing) {
    Started s;
    // With T empty the export cannot be produced, so nothing is saved and this command shows no
    // message either.
    s.field({FieldName::T}).text = "";
    s.platform.next_files = {"/home/k/kite.HXR4C.txt"};
    s.calc.export_Click();
    EXPECT_TRUE(s.platform.files.empty());
    EXPECT_TRUE(s.platform.messages.empty());
    EXPECT_EQ(s.kite().form.caption, kWindowCaption);
}

TEST(DimensionCommands, ImportShowsItsMessagesOneByOneAndNamesTheFile) {
    Started writer;
    std::vector<std::string> lines = crlf_lines(exported(writer.calc));
    lines[8] = "B =\t0";
    lines[43] = "A11 =\t158.40\t brake line = \t7";
    Started s;
    s.platform.files["/home/k/wing.HXR4C.txt"] = join_crlf(lines);
    s.platform.next_files = {"/home/k/wing.HXR4C.txt"};
    s.calc.import_Click();
    EXPECT_EQ(s.platform.messages,
              (std::vector<std::string>{"error line 9 : expected positive value",
                                        "error line 44 : expected  0 or 1 for brake value"}));
    EXPECT_EQ(s.kite().form.caption, "Kestrin Para Wing (model 4C) - wing.HXR4C.txt");
}

TEST(DimensionCommands, AFileThatCannotBeReadIsNamed) {
    Started s;
    const std::vector<std::string> before = s.all_texts();
    // No file is stored at this path, so the read fails with "No such file or directory" and every
    // field keeps its text.
    s.platform.next_files = {"/home/k/gone.HXR4C.txt"};
    s.calc.import_Click();
    EXPECT_EQ(s.platform.messages,
              std::vector<std::string>{"The dimension file could not be read: "
                                       "/home/k/gone.HXR4C.txt: No such file or directory"});
    EXPECT_EQ(s.all_texts(), before);
}

TEST(DimensionCommands, ExportThenImportOnAnotherCalculatorKeepsTheKite) {
    Started first;
    // One length and one brake box are changed from the start-up kite, so the round trip has to
    // carry both a text and a check value.
    first.set({FieldName::B_length, 2}, "140.25");
    first.calc.click({CheckName::Check_brake_B, 5});
    Started second;
    export_then_import(first, second);
    EXPECT_TRUE(second.platform.messages.empty());
    EXPECT_EQ(second.text({FieldName::B_length, 2}), "140.25");
    EXPECT_EQ(second.check({CheckName::Check_brake_B, 5}).value, 1);
    EXPECT_EQ(second.all_texts(), first.all_texts());
}

// Bridles shown again by a larger count carry their lengths before any redraw: a file exported
// at once reads back without a message, with the lengths the fields show, in both modes.
TEST(DimensionCommands, MoreBridlesExportedBeforeARedrawReadBack) {
    // The counts are raised to C7 and B6 and the file is exported at once, with no redraw between.
    // The lengths are compared only in standard bridling: index 6 is C7 and index 5 is B6.
    for (const bool cascade : {false, true}) {
        SCOPED_TRACE(cascade ? "cascade" : "standard");
        Started first;
        if (cascade) {
            first.calc.click_option(kCascadeBridling);
        }
        ASSERT_TRUE(first.calc.bridle_counts_ok("7", "6"));
        Started second;
        export_then_import(first, second);
        EXPECT_TRUE(second.platform.messages.empty());
        EXPECT_EQ(second.kite().model.C_bridles, 7);
        EXPECT_EQ(second.kite().model.B_bridles, 6);
        if (!cascade) {
            EXPECT_EQ(second.text({FieldName::C_length, 6}), first.text({FieldName::C_length, 6}));
            EXPECT_EQ(second.text({FieldName::B_length, 5}), first.text({FieldName::B_length, 5}));
        }
    }
}

// A file given without the dialog, as the window's command line gives one, is read as the
// dialog's choice would be: the same messages, the same fields, the same caption.
struct DirectImportCase {
    const char* name;
    // A readable value of false leaves the file out of the platform, so the read fails on both
    // paths.
    std::vector<std::pair<size_t, std::string>> edits;  // 0-based line, new text
    bool readable = true;
};

class DirectImport : public testing::TestWithParam<DirectImportCase> {};

TEST_P(DirectImport, ReadsAsTheDialogsChoice) {
    const DirectImportCase& row = GetParam();
    Started writer;
    writer.set({FieldName::B_length, 2}, "140.25");
    std::vector<std::string> lines = crlf_lines(exported(writer.calc));
    for (const auto& [line, text] : row.edits) {
        lines[line] = text;
    }
    const std::string path = "/home/k/wing.HXR4C.txt";
    // Both calculators get the same bytes at the same path, or, for an unreadable row, nothing.
    const auto prepare = [&](Started& s) {
        if (row.readable) {
            s.platform.files[path] = join_crlf(lines);
        }
    };

    Started by_dialog;
    prepare(by_dialog);
    by_dialog.platform.next_files = {path};
    by_dialog.calc.import_Click();

    Started direct;
    prepare(direct);
    // import_file is given the chosen path and its bare name directly, so no dialog is asked for.
    direct.calc.import_file(ChosenFile{path, "wing.HXR4C.txt"});

    EXPECT_TRUE(direct.platform.dialogs.empty());
    EXPECT_EQ(direct.platform.messages, by_dialog.platform.messages);
    EXPECT_EQ(direct.kite().form.caption, by_dialog.kite().form.caption);
    EXPECT_EQ(direct.all_texts(), by_dialog.all_texts());
    // Each row changes what the start-up window shows, or says why it cannot.
    Started untouched;
    // Each row must have a visible effect. The good row changes B_length 2 to 140.25, and every
    // other row produces a message.
    EXPECT_TRUE(!direct.platform.messages.empty() || direct.all_texts() != untouched.all_texts());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DirectImport,
    testing::Values(DirectImportCase{"good", {}}, DirectImportCase{"bad_value", {{8, "B =\t0"}}},
                    DirectImportCase{"bad_signature", {{0, "Kestrin DoduRide calculator "}}},
                    DirectImportCase{"unreadable", {}, false}),
    [](const testing::TestParamInfo<DirectImportCase>& info) { return info.param.name; });

}  // namespace hxr4c::test

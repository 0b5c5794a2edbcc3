// File > Render (VRML export) on a recording platform: the dialog it shows, the file it writes,
// the viewer it opens and the messages for what can go wrong.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands/model_3d.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {
namespace {

TEST(ExportCommand, ProposesTheWorldWithItsExtension) {
    Started s;
    s.platform.next_files.push_back("");
    VRML_export_Click(s.calc, s.platform);
    ASSERT_EQ(s.platform.dialogs.size(), 1u);
    const FileDialogRequest& dialog = s.platform.dialogs.front();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.title, "Export Kestrin DoduRide to VRML format");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl");
    EXPECT_EQ(dialog.filter_index, 2);
    // A viewer tells a world by its extension.
    EXPECT_EQ(dialog.proposed_name, "/home/builder/Documents/VRML_export.wrl");
    EXPECT_EQ(dialog.folder, "/home/builder/Documents");
    EXPECT_EQ(dialog.kind, "vrml_world");
}

struct FolderCase {
    const char* name;
    bool program_folder_exists;  // the temporary folder, which anyone may write; else none
    bool build_tree;             // the program runs where it was built
    bool kept;                   // a folder was chosen for worlds before
    const char* proposed;        // "program", "documents" or "kept"
};

class WorldFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(WorldFolder, IsTheKeptOneElseTheBuildTreeElseTheDocuments) {
    const FolderCase& c = GetParam();
    const std::string program = c.program_folder_exists
                                    ? std::filesystem::temp_directory_path().string()
                                    : std::string("/opt/hxr4c");
    RecordingPlatform platform;
    if (c.build_tree) {
        platform.build_tree = program;
    }
    if (c.kept) {
        platform.last_folders["vrml_world"] = "/home/builder/kites";
    }
    Calculator calc(platform, DecimalMark('.'), program);
    calc.start();
    platform.next_files.push_back("");
    VRML_export_Click(calc, platform);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    const std::string expected = std::string(c.proposed) == "program"     ? program
                                 : std::string(c.proposed) == "documents" ? platform.documents
                                                                          : "/home/builder/kites";
    EXPECT_EQ(platform.dialogs.front().proposed_name, expected + "/VRML_export.wrl");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, WorldFolder,
    testing::Values(
        // An installed program's folder is never proposed, even to root who may write it.
        FolderCase{"installed_and_writable", true, false, false, "documents"},
        FolderCase{"build_tree", true, true, false, "program"},
        FolderCase{"build_tree_gone", false, true, false, "documents"},
        FolderCase{"kept_folder_first", true, true, true, "kept"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Outcome {
    const char* name;
    std::string chosen;  // empty: the dialog is cancelled
    bool writable;
    bool viewer_works;
    bool written;
    const char* message_start;  // empty: no message
};

class ExportOutcome : public testing::TestWithParam<Outcome> {};

TEST_P(ExportOutcome, WritesOpensAndSaysWhatHappened) {
    const Outcome& o = GetParam();
    Started s;
    const std::string world = world_of(s);
    s.platform.next_files.push_back(o.chosen);
    s.platform.viewer_works = o.viewer_works;
    if (!o.writable) {
        s.platform.unwritable.push_back(o.chosen);
    }
    VRML_export_Click(s.calc, s.platform);

    EXPECT_EQ(s.platform.files.count(o.chosen) == 1, o.written);
    if (o.written) {
        EXPECT_EQ(s.platform.files[o.chosen], world);
        EXPECT_EQ(s.platform.opened, std::vector<std::string>{o.chosen});
    } else {
        EXPECT_TRUE(s.platform.opened.empty());
    }
    const std::string start = o.message_start;
    if (start.empty()) {
        EXPECT_TRUE(s.platform.messages.empty()) << s.platform.messages.front();
    } else {
        ASSERT_EQ(s.platform.messages.size(), 1u);
        EXPECT_EQ(s.platform.messages.front().rfind(start, 0), 0u) << s.platform.messages.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportOutcome,
    testing::Values(
        Outcome{"written_and_opened", "/home/builder/kite.wrl", true, true, true, ""},
        Outcome{"no_viewer", "/home/builder/kite.wrl", true, false, true,
                "The 3D model was written to /home/builder/kite.wrl, but no viewer could be "
                "started for it. A VRML viewer is needed to look at it, for example the Debian "
                "package view3dscene."},
        Outcome{"typed_without_extension", "/home/builder/kite", true, true, true, ""},
        Outcome{"cancelled", "", true, true, false, ""},
        Outcome{"unwritable", "/home/builder/kite.wrl", false, true, false,
                "The 3D model could not be written: /home/builder/kite.wrl: Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// Building the world reads the kite and changes nothing in it: no field, colour or result.
TEST(ExportCommand, LeavesTheKiteAsItWas) {
    for (const Bridling mode : {Bridling::standard, Bridling::cascade}) {
        Started s;
        use_bridling(s, mode);
        const Form form = s.kite().form;
        const WingModel model = s.kite().model;
        const std::string world = world_of(s);
        s.platform.next_files.push_back("/home/builder/kite.wrl");
        VRML_export_Click(s.calc, s.platform);
        for (const FieldId id : Form::all_fields()) {
            EXPECT_EQ(s.kite().form.field(id).text, form.field(id).text) << control_name(id);
            EXPECT_EQ(s.kite().form.field(id).color, form.field(id).color) << control_name(id);
        }
        for (const CheckId id : Form::all_checks()) {
            EXPECT_EQ(s.kite().form.check(id).value, form.check(id).value) << control_name(id);
        }
        EXPECT_EQ(s.kite().form.caption, form.caption);
        EXPECT_EQ(s.kite().model.A_length_std, model.A_length_std);
        EXPECT_EQ(s.kite().model.C_length_ref, model.C_length_ref);
        // The results stand as the last redraw left them: the same world again.
        EXPECT_EQ(world_of(s), world);
    }
}

}  // namespace
}  // namespace hxr4c::test

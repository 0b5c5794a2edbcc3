// Which format a file's name asks for, as the window's dialogs and the batch tool both read it.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/commands/file_kinds.h"
#include "support/recording_platform.h"

namespace hxr4c::test {
namespace {

struct NameCase {
    FileKind kind;
    const char* path;
    int filter_index;
    std::optional<std::string> extension;  // the format chosen; nothing when none is
};

class FormatChosen : public testing::TestWithParam<NameCase> {};

TEST_P(FormatChosen, ByTheNameElseByTheFilter) {
    const auto format = format_chosen(GetParam().kind, GetParam().path, GetParam().filter_index);
    EXPECT_EQ(format ? std::optional<std::string>(format->extension) : std::nullopt,
              GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FormatChosen,
    testing::Values(
        // The mesh: the extension in any case, else the filter left chosen ("All Files" tells
        // nothing).
        NameCase{FileKind::mesh, "/home/b/kite.glb", 2, ".glb"},
        NameCase{FileKind::mesh, "/home/b/Kite.GLB", 2, ".glb"},
        NameCase{FileKind::mesh, "/home/b/my kite.obj", 1, ".obj"},
        NameCase{FileKind::mesh, "kite.OBJ", 1, ".obj"},
        NameCase{FileKind::mesh, "/home/b/.obj", 1, ".obj"},
        NameCase{FileKind::mesh, "/home/b.d/kite", 2, ".obj"},
        NameCase{FileKind::mesh, "/home/b.d/kite", 3, std::nullopt},
        NameCase{FileKind::mesh, "/home/b/kite.obj.txt", 0, std::nullopt},
        NameCase{FileKind::mesh, "/home/b/kite.wrl", 0, std::nullopt},
        // Pictures and lists: a name of the other kind tells nothing; the filter does.
        NameCase{FileKind::profile_picture, "/k/rows.PNG", 1, ".png"},
        NameCase{FileKind::profile_picture, "/k/rows", 2, ".png"},
        NameCase{FileKind::profile_picture, "/k/rows.csv", 3, std::nullopt},
        NameCase{FileKind::cutting_list, "/k/list.pdf", 1, ".pdf"},
        NameCase{FileKind::cutting_list, "/k/list.svg", 0, std::nullopt},
        // A name that is nothing but the extension names no file of that kind.
        NameCase{FileKind::cutting_list, ".csv", 0, std::nullopt},
        NameCase{FileKind::dimensions, "/k/kite.hxr4c.TXT", 1, ".HXR4C.txt"},
        NameCase{FileKind::dimensions, "/k/kite.txt", 1, std::nullopt}));

TEST(FileDialogs, ProposeANameOfTheKindInTheKeptFolder) {
    RecordingPlatform platform;
    std::set<std::string> keys;
    for (const FileKind kind :
         {FileKind::dimensions, FileKind::vrml_world, FileKind::mesh, FileKind::profile_picture,
          FileKind::cutting_list, FileKind::sweep_table, FileKind::measured_lines}) {
        const FileKindInfo& info = file_kind(kind);
        EXPECT_TRUE(keys.insert(std::string(info.key)).second) << info.key;
        if (!info.save_title.empty() && kind != FileKind::sweep_table) {
            // The name a viewer or the import opens by its extension.
            EXPECT_TRUE(format_named_by(kind, info.proposed_name).has_value())
                << info.proposed_name;
        }
        platform.last_folders[std::string(info.key)] = "/k/" + std::string(info.key);
        const FileDialogRequest request = proposed_file_dialog(platform, kind, true, "x.csv");
        EXPECT_EQ(request.folder, "/k/" + std::string(info.key));
        EXPECT_EQ(request.proposed_name, request.folder + "/x.csv");
        EXPECT_EQ(request.kind, info.key);
    }
}

// The names this program gives its own files are proposed in the user's language; the dimension
// file and the VRML world keep the original calculator's, and the input a sweep's name ends in is
// the field's.
TEST(FileDialogs, ProposeOurOwnNamesInTheUsersLanguage) {
    RecordingPlatform platform;
    platform.documents = "/d";
    platform.translations = {{{"hxr4c::FileName", "cutting_list"}, "Schnittliste"},
                             {{"hxr4c::FileName", "canopy-pattern"}, "Segel-Schnittmuster"},
                             {{"hxr4c::FileName", "sweep_"}, "Durchlauf_"},
                             {{"hxr4c::FileName", "kite"}, "Drachen"}};
    const auto proposed = [&](FileKind kind, std::string_view name) {
        return proposed_file_dialog(platform, kind, true, name).proposed_name;
    };
    EXPECT_EQ(proposed(FileKind::cutting_list, "cutting_list.csv"), "/d/Schnittliste.csv");
    EXPECT_EQ(proposed(FileKind::canopy_pattern, "canopy-pattern.pdf"),
              "/d/Segel-Schnittmuster.pdf");
    EXPECT_EQ(proposed(FileKind::sweep_table, "sweep_B_B.csv"), "/d/Durchlauf_B_B.csv");
    EXPECT_EQ(proposed(FileKind::mesh, "kite.glb"), "/d/Drachen.glb");
    EXPECT_EQ(proposed(FileKind::dimensions, "kite.HXR4C.txt"), "/d/kite.HXR4C.txt");
    EXPECT_EQ(proposed(FileKind::vrml_world, "VRML_export.wrl"), "/d/VRML_export.wrl");
    // A name of the builder's own is never touched.
    EXPECT_EQ(proposed(FileKind::cutting_list, "mine.csv"), "/d/mine.csv");
}

TEST(FileDialogs, TakeTheKindsTitleFilterAndEntry) {
    const FileDialogRequest save = file_dialog(FileKind::dimensions, true);
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.title, "Export Kestrin DoduRide dimensions to file");
    EXPECT_EQ(save.filter_index, 2);
    const FileDialogRequest open = file_dialog(FileKind::dimensions, false);
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.title, "Import Kestrin DoduRide dimensions from file");
    EXPECT_EQ(open.filter, save.filter);
    EXPECT_EQ(file_dialog(FileKind::mesh, true, "/d/kite.glb").proposed_name, "/d/kite.glb");
}

}  // namespace
}  // namespace hxr4c::test

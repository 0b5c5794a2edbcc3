// File > Export 3D model on a recording platform: the format the chosen name or filter picks, the
// OBJ's materials beside it, and the same failures and messages as the VRML world's.

#include <gtest/gtest.h>

#include <functional>

#include "app/commands/model_3d.h"
#include "kite_mesh/gltf_file.h"
#include "kite_mesh/kite_mesh.h"
#include "kite_mesh/obj_file.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {
namespace {

// One row of the export table. name labels the test. chosen is the path the save dialog returns.
// filter is the 1-based index of the chosen filter entry: 1 is glTF, 2 is OBJ and 3 is All Files.
// glb is the format expected. mtl is the bare name of the material file expected beside an OBJ,
// and is empty for a glb.
struct Choice {
    const char* name;
    std::string chosen;
    int filter;
    bool glb;  // else OBJ with its MTL file
    std::string mtl;
};

class ExportMesh : public testing::TestWithParam<Choice> {};

// The extension of the chosen name decides over the filter, whatever its case: a.OBJ under the
// glTF filter is still an OBJ. Only a bare name falls back to the filter, and All Files then gives
// a glb. In every case the model is written at the chosen path exactly as typed.
TEST_P(ExportMesh, WritesTheFormatTheNameOrTheFilterPicks) {
    const Choice& c = GetParam();
    Started s;
    s.platform.next_files.push_back(c.chosen);
    s.platform.chosen_filter = c.filter;
    export_3d_model_Click(s.calc, s.platform);

    ASSERT_EQ(s.platform.dialogs.size(), 1u);
    const FileDialogRequest& dialog = s.platform.dialogs.front();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.filter,
              "glTF binary (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|All Files (*.*)|*.*");
    EXPECT_EQ(dialog.proposed_name, "/home/builder/Documents/kite.glb");
    // The streamed text is only evaluated when the expectation fails, and then messages is not
    // empty.
    EXPECT_TRUE(s.platform.messages.empty()) << s.platform.messages.front();
    EXPECT_TRUE(s.platform.opened.empty());

    // The expected bytes are rebuilt from the same kite and results the command read, so the
    // comparison does not depend on fixed file contents.
    const KiteMesh mesh = kite_mesh(s.kite(), s.calc.results());
    if (c.glb) {
        EXPECT_EQ(s.platform.files.size(), 1u);
        EXPECT_EQ(s.platform.files[c.chosen], glb_file(mesh));
        return;
    }
    // The material file goes into the chosen file's folder, named after the chosen file's base
    // name: a.OBJ gives a.mtl. obj_files gets that bare name, so the expected OBJ text carries the
    // same name the command used.
    const std::string mtl_path = "/home/builder/Documents/" + c.mtl;
    const ObjFiles files = obj_files(mesh, c.mtl);
    EXPECT_EQ(s.platform.files.size(), 2u);
    EXPECT_EQ(s.platform.files[c.chosen], files.obj);
    EXPECT_EQ(s.platform.files[mtl_path], files.mtl);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ExportMesh,
    testing::Values(
        Choice{"glb", "/home/builder/Documents/kite.glb", 1, true, ""},
        Choice{"obj", "/home/builder/Documents/kite.obj", 1, false, "kite.mtl"},
        Choice{"obj_under_glb_filter", "/home/builder/Documents/a.OBJ", 1, false, "a.mtl"},
        Choice{"glb_under_obj_filter", "/home/builder/Documents/a.glb", 2, true, ""},
        Choice{"bare_name_obj_filter", "/home/builder/Documents/kite", 2, false, "kite.mtl"},
        Choice{"bare_name_glb_filter", "/home/builder/Documents/kite", 1, true, ""},
        Choice{"bare_name_all_files", "/home/builder/Documents/kite", 3, true, ""}),
    [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

// An empty answer queued for the dialog stands for a cancelled dialog.
TEST(ExportMeshCommand, CancelledDialogWritesNothing) {
    Started s;
    s.platform.next_files.push_back("");
    export_3d_model_Click(s.calc, s.platform);
    EXPECT_TRUE(s.platform.files.empty());
    EXPECT_TRUE(s.platform.messages.empty());
}

// A file that cannot be saved is named as the world's would be, and an OBJ whose materials could
// not be saved is not written either.
TEST(ExportMeshCommand, UnwritableFileGetsTheWorldsMessage) {
    // Each format gets a fresh fixture. The unwritable list holds the model's path, the MTL an OBJ
    // would add and the world's path, so every write in the loop fails.
    for (const MeshFormat format : {MeshFormat::glb, MeshFormat::obj}) {
        Started s;
        const std::string path = "/home/builder/Documents/kite.x";
        s.platform.unwritable = {path, "/home/builder/Documents/kite.mtl", "/tmp/kite.wrl"};
        EXPECT_FALSE(save_3d_model(s.calc, s.platform, path, format));
        EXPECT_FALSE(save_vrml_world(s.calc, s.platform, "/tmp/kite.wrl"));
        EXPECT_TRUE(s.platform.files.empty());
        ASSERT_EQ(s.platform.messages.size(), 2u);
        // The first 35 characters are exactly "The 3D model could not be written: ". Only that
        // prefix is compared, because the paths after it differ between the two messages.
        EXPECT_EQ(s.platform.messages[0].substr(0, 35), s.platform.messages[1].substr(0, 35));
        EXPECT_EQ(s.platform.messages[0].rfind("The 3D model could not be written: ", 0), 0u);
    }
}

// make turns a freshly started calculator into the kite under test. It is run on separate
// fixtures, so the world and each format start from the same kite.
struct KiteCase {
    const char* name;
    std::function<void(Started&)> make;
};

class SameFailures : public testing::TestWithParam<KiteCase> {};

// Whatever kite the builder has, the mesh is written exactly when the world is, and a kite
// without a model gets the world's very message and leaves the file as it was.
TEST_P(SameFailures, AsTheWorld) {
    // The world is saved once. Its result and its messages are the reference that both formats
    // must match.
    Started world;
    GetParam().make(world);
    const bool world_written =
        save_vrml_world(world.calc, world.platform, "/home/builder/kite.wrl");
    for (const MeshFormat format : {MeshFormat::glb, MeshFormat::obj}) {
        Started s;
        GetParam().make(s);
        const std::string path = "/home/builder/kite.model";
        // The file is seeded with "earlier" so a refused save can be seen to leave it untouched. A
        // file count of one also shows that no MTL was written beside it.
        s.platform.files[path] = "earlier";
        EXPECT_EQ(save_3d_model(s.calc, s.platform, path, format), world_written);
        EXPECT_EQ(s.platform.messages, world.platform.messages);
        if (!world_written) {
            EXPECT_EQ(s.platform.files.size(), 1u);
            EXPECT_EQ(s.platform.files[path], "earlier");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kites, SameFailures,
    testing::Values(KiteCase{"startup", [](Started&) {}},
                    KiteCase{"cascade", [](Started& s) { use_bridling(s, Bridling::cascade); }},
                    KiteCase{"cascade_C7_B4",
                             [](Started& s) { choose_counts(s, Bridling::cascade, "7", "4"); }},
                    KiteCase{"standard_C8_B6",
                             [](Started& s) { choose_counts(s, Bridling::standard, "8", "6"); }},
                    KiteCase{"imported_B2_C6", [](Started& s) { import_with_counts(s, 2, 6); }},
                    KiteCase{"imported_B6_C3", [](Started& s) { import_with_counts(s, 6, 3); }}),
    [](const testing::TestParamInfo<KiteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hxr4c::test

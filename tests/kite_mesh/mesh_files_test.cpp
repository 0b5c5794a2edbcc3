// The glTF and OBJ files of the kite's mesh, read back as their readers read them: the binary
// container, the accessors over the buffer, the OBJ's elements and the materials they name.

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "kite_mesh/gltf_file.h"
#include "kite_mesh/kite_mesh.h"
#include "kite_mesh/obj_file.h"
#include "vrml_export/world_kites.h"

namespace hxr4c::test {
namespace {

using nlohmann::json;

// The lambda reads four bytes at `at` as an unsigned 32-bit value in the machine's byte order.
// memcpy avoids reading through a misaligned pointer. Binary glTF is little-endian, so this
// matches on little-endian machines.
std::uint32_t u32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The same as u32, but for a 32-bit float.
float f32(const std::string& bytes, size_t at) {
    float value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The parsed JSON chunk, and the raw bytes of the BIN chunk.
struct Glb {
    json doc;
    std::string bin;
};

// The two chunks of a binary glTF file, after checking the container around them.
Glb read_glb(const std::string& file) {
    Glb glb;
    // The 12-byte header holds the magic "glTF", version 2 and the file's total length. The JSON
    // chunk's length and type follow at 12 and 16, and its data starts at 20.
    EXPECT_EQ(file.substr(0, 4), "glTF");
    EXPECT_EQ(u32(file, 4), 2u);
    EXPECT_EQ(u32(file, 8), file.size());
    const std::uint32_t json_length = u32(file, 12);
    EXPECT_EQ(file.substr(16, 4), "JSON");
    // The JSON chunk is padded to a multiple of four, so the BIN chunk that follows starts
    // aligned.
    EXPECT_EQ(json_length % 4, 0u);
    glb.doc = json::parse(file.substr(20, json_length));
    // The BIN chunk starts at 20 + json_length: its length, its type, then its data, which must
    // end the file exactly.
    const size_t bin_at = 20 + json_length;
    const std::uint32_t bin_length = u32(file, bin_at);
    // The length of 4 keeps the trailing NUL, which a plain literal compared as a C string would
    // drop.
    EXPECT_EQ(file.substr(bin_at + 4, 4), std::string("BIN\0", 4));
    EXPECT_EQ(bin_at + 8 + bin_length, file.size());
    glb.bin = file.substr(bin_at + 8, bin_length);
    return glb;
}

class MeshFiles : public testing::TestWithParam<Bridling> {
protected:
    // Each instance builds the mesh for its bridling before the test runs.
    void SetUp() override {
        use_bridling(s_, GetParam());
        mesh_ = kite_mesh(s_.kite(), s_.calc.results());
    }
    Started s_;
    KiteMesh mesh_;
};

// Every part's points come back from the buffer as the mesh holds them, within the accessor's
// bounds; the canopy's triangles and the lines are drawn as such, each with its material.
TEST_P(MeshFiles, GlbCarriesEveryPartWithItsMaterial) {
    const Glb glb = read_glb(glb_file(mesh_));
    const json& doc = glb.doc;
    EXPECT_EQ(doc["asset"]["version"], "2.0");
    EXPECT_EQ(doc["buffers"][0]["byteLength"], glb.bin.size());
    // There is one glTF mesh per surface, then one per set of lines, in that order. The loop below
    // relies on this order.
    ASSERT_EQ(doc["meshes"].size(), mesh_.surfaces.size() + mesh_.lines.size());
    ASSERT_EQ(doc["scenes"][0]["nodes"].size(), doc["meshes"].size());

    // The lambda checks an accessor against the points: the count, a view of 12 bytes per point
    // (three floats), each float equal to the one held, and each within the accessor's min and
    // max.
    const auto positions_match = [&](const json& accessor, const std::vector<MeshPoint>& points,
                                     const std::string& name) {
        ASSERT_EQ(accessor["count"], points.size()) << name;
        const json& view = doc["bufferViews"][accessor["bufferView"].get<size_t>()];
        const size_t at = view["byteOffset"];
        ASSERT_EQ(view["byteLength"], points.size() * 12) << name;
        for (size_t i = 0; i < points.size(); ++i) {
            const std::array<float, 3> read = {f32(glb.bin, at + 12 * i),
                                               f32(glb.bin, at + 12 * i + 4),
                                               f32(glb.bin, at + 12 * i + 8)};
            const std::array<float, 3> held = {points[i].x, points[i].y, points[i].z};
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(read[k], held[k]) << name << " point " << i;
                EXPECT_GE(read[k], accessor["min"][k].get<float>()) << name;
                EXPECT_LE(read[k], accessor["max"][k].get<float>()) << name;
            }
        }
    };

    for (size_t m = 0; m < doc["meshes"].size(); ++m) {
        const json& primitive = doc["meshes"][m]["primitives"][0];
        const json& positions = doc["accessors"][primitive["attributes"]["POSITION"].get<size_t>()];
        const json& material = doc["materials"][primitive["material"].get<size_t>()];
        if (m < mesh_.surfaces.size()) {
            const MeshSurface& surface = mesh_.surfaces[m];
            EXPECT_EQ(doc["meshes"][m]["name"], surface.name);
            // In glTF, mode 4 draws triangles and mode 1 draws line segments.
            EXPECT_EQ(primitive["mode"], 4);
            EXPECT_EQ(material["name"], finish_name(surface.finish));
            EXPECT_TRUE(material["doubleSided"].get<bool>());
            positions_match(positions, surface.points, surface.name);
            // Only the round tube carries normals, one of unit length per point.
            EXPECT_EQ(primitive["attributes"].contains("NORMAL"), surface.smooth) << surface.name;
            if (surface.smooth) {
                const json& normals =
                    doc["accessors"][primitive["attributes"]["NORMAL"].get<size_t>()];
                ASSERT_EQ(normals["count"], surface.points.size());
                const size_t at =
                    doc["bufferViews"][normals["bufferView"].get<size_t>()]["byteOffset"];
                for (size_t i = 0; i < surface.points.size(); ++i) {
                    const float x = f32(glb.bin, at + 12 * i);
                    const float y = f32(glb.bin, at + 12 * i + 4);
                    const float z = f32(glb.bin, at + 12 * i + 8);
                    // Each normal's squared length must be within 1e-5 of one.
                    EXPECT_NEAR(x * x + y * y + z * z, 1, 1e-5) << i;
                }
            }
            const json& indices = doc["accessors"][primitive["indices"].get<size_t>()];
            ASSERT_EQ(indices["count"], surface.triangles.size() * 3);
            const size_t at = doc["bufferViews"][indices["bufferView"].get<size_t>()]["byteOffset"];
            for (size_t t = 0; t < surface.triangles.size(); ++t) {
                for (size_t k = 0; k < 3; ++k) {
                    // Indices are read as 32-bit unsigned values, three per triangle, in order.
                    EXPECT_EQ(u32(glb.bin, at + 4 * (3 * t + k)), surface.triangles[t][k]);
                }
            }
        } else {
            // Meshes after the surfaces index the line sets from zero.
            const MeshLines& lines = mesh_.lines[m - mesh_.surfaces.size()];
            EXPECT_EQ(doc["meshes"][m]["name"], lines.name);
            EXPECT_EQ(primitive["mode"], 1);
            EXPECT_EQ(material["name"], "line");
            positions_match(positions, lines.points, lines.name);
        }
    }
}

// The world's colours, as the material of each finish.
TEST_P(MeshFiles, GlbMaterialsAreTheWorldsColours) {
    const json doc = read_glb(glb_file(mesh_)).doc;
    for (const Finish finish : {Finish::yellow, Finish::grey, Finish::green}) {
        // The materials array is indexed by the Finish's numeric value.
        const json& material = doc["materials"][static_cast<size_t>(finish)];
        const FinishColours c = finish_colours(finish);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(material["pbrMetallicRoughness"]["baseColorFactor"][k].get<float>(),
                            c.diffuse[k]);
            EXPECT_FLOAT_EQ(material["emissiveFactor"][k].get<float>(), c.emissive[k]);
        }
    }
}

// The OBJ file holds each point once, numbered on through the file from 1, each triangle and
// line over points of its own part, and names only materials its MTL file defines.
TEST_P(MeshFiles, ObjHoldsEveryPointFaceAndLine) {
    const ObjFiles files = obj_files(mesh_, "kite.mtl");
    std::istringstream obj(files.obj);
    std::string line;
    size_t points = 0;
    size_t faces = 0;
    size_t segments = 0;
    std::vector<std::string> used;
    size_t part_start = 0;
    // A "v" line counts a point, "f" a face and "l" a segment. An "o" line starts a new part,
    // whose first point is the next number after the points counted so far.
    while (std::getline(obj, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "o") {
            part_start = points + 1;
        } else if (key == "v") {
            ++points;
        } else if (key == "f" || key == "l") {
            (key == "f" ? faces : segments) += 1;
            size_t index = 0;
            size_t count = 0;
            while (words >> index) {
                // Each index must lie within the current part and not beyond the points read so
                // far.
                EXPECT_GE(index, part_start) << line;
                EXPECT_LE(index, points) << line;
                ++count;
            }
            EXPECT_EQ(count, key == "f" ? 3u : 2u) << line;
        } else if (key == "usemtl") {
            std::string name;
            words >> name;
            used.push_back(name);
        }
    }
    size_t mesh_points = 0;
    size_t mesh_faces = 0;
    size_t mesh_segments = 0;
    for (const MeshSurface& surface : mesh_.surfaces) {
        mesh_points += surface.points.size();
        mesh_faces += surface.triangles.size();
    }
    for (const MeshLines& lines : mesh_.lines) {
        mesh_points += lines.points.size();
        // Each line set's points are taken in pairs, one segment for each pair.
        mesh_segments += lines.points.size() / 2;
    }
    EXPECT_EQ(points, mesh_points);
    EXPECT_EQ(faces, mesh_faces);
    EXPECT_EQ(segments, mesh_segments);
    EXPECT_TRUE(files.obj.find("\nmtllib kite.mtl\n") != std::string::npos);
    for (const std::string& name : used) {
        // Every material named by usemtl must be defined by a newmtl line in the MTL text.
        EXPECT_NE(files.mtl.find("newmtl " + name + "\n"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Bridlings, MeshFiles,
                         testing::Values(Bridling::standard, Bridling::cascade),
                         [](const testing::TestParamInfo<Bridling>& info) {
                             // These names label the two instances in the test output.
                             return info.param == Bridling::standard ? "standard" : "cascade";
                         });

// OBJ numbers with a decimal point and the fewest digits that give the same float back; the
// points of a part numbered from 1.
TEST(ObjFile, WritesPlainShortNumbers) {
    KiteMesh mesh;
    mesh.surfaces.push_back(
        {"piece", Finish::grey, false, {{0.5F, -1.25F, 2}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}});
    const std::string obj = obj_files(mesh, "m.mtl").obj;
    // 2 is written as "2", and the triangle {0, 1, 2} is written as 1 2 3.
    EXPECT_NE(obj.find("\nv 0.5 -1.25 2\n"), std::string::npos) << obj;
    EXPECT_NE(obj.find("\nf 1 2 3\n"), std::string::npos) << obj;
}

struct NameCase {
    const char* path;
    const char* mtl;
};

class FileNames : public testing::TestWithParam<NameCase> {};

TEST_P(FileNames, PickTheMaterialFile) { EXPECT_EQ(mtl_name_for(GetParam().path), GetParam().mtl); }

INSTANTIATE_TEST_SUITE_P(Names, FileNames,
                         testing::Values(NameCase{"/home/b/kite.glb", "kite.mtl"},
                                         NameCase{"/home/b/Kite.GLB", "Kite.mtl"},
                                         NameCase{"/home/b/my kite.obj", "my kite.mtl"},
                                         NameCase{"kite.OBJ", "kite.mtl"},
                                         NameCase{"/home/b.d/kite", "kite.mtl"},
                                         NameCase{"/home/b/kite.obj.txt", "kite.obj.mtl"},
                                         NameCase{"/home/b/.obj", ".obj.mtl"},
                                         NameCase{"/home/b/kite.wrl", "kite.mtl"}));

}  // namespace
}  // namespace hxr4c::test

// The kite's mesh against the world it is built from: every surface and line of the world, placed
// where the world places it, both side wings, and a kite that is its own mirror image.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "kite_mesh/kite_mesh.h"
#include "kite_mesh/normals.h"
#include "kite_mesh/nose_sweep.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_inputs.h"
#include "vrml_export/world_kites.h"
#include "vrml_export/world_text.h"

namespace hxr4c::test {
namespace {

KiteWorld world_for(Started& s) {
    return build_kite_world(read_model_inputs(s.kite(), s.calc.results()));
}

class MeshOfKite : public testing::TestWithParam<Bridling> {
protected:
    void SetUp() override { use_bridling(s_, GetParam()); }
    Started s_;
};

// Each block of the written world, read back as a VRML reader sees it, against the mesh part
// built for it: the same points after the block's shift, the same faces as triangles.
TEST_P(MeshOfKite, HoldsEveryShapeOfTheWorldWhereTheWorldPutsIt) {
    const ParsedWorld world = parse_world(world_of(s_));
    const KiteMesh mesh = kite_mesh(s_.kite(), s_.calc.results());
    ASSERT_EQ(world.blocks.size(), 20u);
    ASSERT_EQ(mesh.surfaces.size(), 14u);
    ASSERT_EQ(mesh.lines.size(), 6u);

    // The world's blocks: main body, nose, six line sets, twelve face sets; the mesh keeps the
    // surfaces first (body, nose, wings) and the lines after them.
    const auto compare_points = [](const WorldBlock& block, const std::vector<MeshPoint>& points) {
        const double shift = std::stod(block.translation);
        ASSERT_EQ(points.size(), block.points.size() - block.points.size() % (block.faces ? 1 : 2))
            << block.comment;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, block.points[i][0] + shift, 1e-6) << block.comment << " " << i;
            EXPECT_NEAR(points[i].y, block.points[i][1], 1e-6) << block.comment << " " << i;
            EXPECT_NEAR(points[i].z, block.points[i][2], 1e-6) << block.comment << " " << i;
        }
    };
    compare_points(world.blocks[0], mesh.surfaces[0].points);
    for (size_t k = 0; k < 6; ++k) {
        compare_points(world.blocks[2 + k], mesh.lines[k].points);
    }
    for (size_t k = 0; k < 12; ++k) {
        const WorldBlock& block = world.blocks[8 + k];
        const MeshSurface& surface = mesh.surfaces[2 + k];
        compare_points(block, surface.points);
        // Every quadrilateral is two triangles over its own corners, but for those with two
        // corners on one point; nothing else is drawn.
        const auto flat = [&](int a, int b, int c) {
            const auto& p = block.points;
            const auto at = [&](int i) { return p[static_cast<size_t>(i)]; };
            return at(a) == at(b) || at(b) == at(c) || at(a) == at(c);
        };
        size_t triangles = 0;
        for (const std::vector<int>& quad : block.indices) {
            ASSERT_EQ(quad.size(), 4u);
            for (const auto& [a, b, c] :
                 {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
                if (flat(a, b, c)) {
                    continue;
                }
                ASSERT_LT(triangles, surface.triangles.size()) << block.comment;
                const std::array<std::uint32_t, 3> expected = {static_cast<std::uint32_t>(a),
                                                               static_cast<std::uint32_t>(b),
                                                               static_cast<std::uint32_t>(c)};
                EXPECT_EQ(surface.triangles[triangles++], expected) << block.comment;
            }
        }
        EXPECT_EQ(triangles, surface.triangles.size()) << block.comment;
    }
}

// Points that lie on one another once the mirror is applied.
bool has_point(const std::vector<MeshPoint>& points, float x, float y, float z) {
    return std::any_of(points.begin(), points.end(), [&](const MeshPoint& p) {
        return std::fabs(p.x - x) < 1e-5F && std::fabs(p.y - y) < 1e-5F &&
               std::fabs(p.z - z) < 1e-5F;
    });
}

// The kite is symmetric about its middle (x = 0): each point of the canopy and of the lines has
// its mirror image in the mesh.
TEST_P(MeshOfKite, IsItsOwnMirrorImage) {
    const KiteMesh mesh = kite_mesh(s_.kite(), s_.calc.results());
    std::vector<MeshPoint> canopy;
    std::vector<MeshPoint> lines;
    for (const MeshSurface& surface : mesh.surfaces) {
        canopy.insert(canopy.end(), surface.points.begin(), surface.points.end());
    }
    for (const MeshLines& set : mesh.lines) {
        lines.insert(lines.end(), set.points.begin(), set.points.end());
    }
    for (const auto* points : {&canopy, &lines}) {
        for (const MeshPoint& p : *points) {
            ASSERT_TRUE(has_point(*points, -p.x, p.y, p.z)) << p.x << " " << p.y << " " << p.z;
        }
    }
}

// The nose tube is the half circle placed rigidly across the spine at each spine point: every
// point keeps its distance from the spine point, and the section stands square to the spine.
TEST_P(MeshOfKite, SweepsTheNoseSquareAcrossItsSpine) {
    const KiteWorld world = world_for(s_);
    const NoseExtrusion& nose = world.nose;
    const MeshSurface tube = sweep_nose(nose);
    const size_t m = nose.cross_section.size();
    ASSERT_EQ(tube.points.size(), nose.spine.size() * m);
    for (size_t i = 0; i < nose.spine.size(); ++i) {
        const WorldPoint& c = nose.spine[i];
        const WorldPoint& before = nose.spine[i == 0 ? 0 : i - 1];
        const WorldPoint& after = nose.spine[std::min(i + 1, nose.spine.size() - 1)];
        const double tx = after.x - before.x;
        const double ty = after.y - before.y;
        const double tz = after.z - before.z;
        const double t = std::sqrt(tx * tx + ty * ty + tz * tz);
        for (size_t k = 0; k < m; ++k) {
            const MeshPoint& p = tube.points[i * m + k];
            const double dx = p.x - c.x;
            const double dy = p.y - c.y;
            const double dz = p.z - c.z;
            const CrossSectionPoint& q = nose.cross_section[k];
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), std::hypot(q.x, q.z), 1e-5);
            EXPECT_NEAR((dx * tx + dy * ty + dz * tz) / t, 0, 1e-5);
        }
    }
    // The tube lies along the panel's leading edge: it spans the panel's width.
    const auto [low, high] =
        std::minmax_element(tube.points.begin(), tube.points.end(),
                            [](const MeshPoint& a, const MeshPoint& b) { return a.x < b.x; });
    EXPECT_NEAR(low->x, -high->x, 0.05);
    EXPECT_GT(high->x, 0.9 * world.span_offset_m);
}

// The tube is shaded smooth: each point's normal leans the way every face around it faces.
TEST_P(MeshOfKite, ShadesTheNoseSmoothAndTheClothFlat) {
    const KiteMesh mesh = kite_mesh(s_.kite(), s_.calc.results());
    for (const MeshSurface& surface : mesh.surfaces) {
        EXPECT_EQ(surface.smooth, surface.name == "nose") << surface.name;
    }
    const MeshSurface& nose = mesh.surfaces[1];
    const std::vector<MeshPoint> normals = point_normals(nose);
    ASSERT_EQ(normals.size(), nose.points.size());
    for (const auto& t : nose.triangles) {
        const MeshPoint& a = nose.points[t[0]];
        const MeshPoint& b = nose.points[t[1]];
        const MeshPoint& c = nose.points[t[2]];
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double fx = uy * vz - uz * vy, fy = uz * vx - ux * vz, fz = ux * vy - uy * vx;
        for (const std::uint32_t i : t) {
            const MeshPoint& n = normals[i];
            EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-5);
            EXPECT_GT(n.x * fx + n.y * fy + n.z * fz, 0) << "point " << i;
        }
    }
}

TEST_P(MeshOfKite, NamesEveryPartOnce) {
    const KiteMesh mesh = kite_mesh(s_.kite(), s_.calc.results());
    std::vector<std::string> names;
    for (const MeshSurface& surface : mesh.surfaces) {
        names.push_back(surface.name);
        for (const auto& t : surface.triangles) {
            for (const std::uint32_t i : t) {
                ASSERT_LT(i, surface.points.size()) << surface.name;
            }
        }
    }
    for (const MeshLines& set : mesh.lines) {
        names.push_back(set.name);
        EXPECT_EQ(set.points.size() % 2, 0u) << set.name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

INSTANTIATE_TEST_SUITE_P(Bridlings, MeshOfKite,
                         testing::Values(Bridling::standard, Bridling::cascade),
                         [](const testing::TestParamInfo<Bridling>& info) {
                             return info.param == Bridling::standard ? "standard" : "cascade";
                         });

}  // namespace
}  // namespace hxr4c::test

namespace hxr4c::test {
namespace {

// The colours the world file writes for each shaped block, in the order written: "diffuseColor",
// "emissiveColor" and "specularColor" after each "material Material {".
std::vector<FinishColours> world_colours(const std::string& world) {
    std::vector<FinishColours> colours;
    const ParsedWorld parsed = parse_world(world);
    for (size_t i = 0; i + 3 < parsed.lines.size(); ++i) {
        if (parsed.lines[i] != "            material Material {") {
            continue;
        }
        FinishColours c;
        for (auto [k, name, out] : {std::tuple{1, "diffuseColor", &c.diffuse},
                                    std::tuple{2, "emissiveColor", &c.emissive},
                                    std::tuple{3, "specularColor", &c.specular}}) {
            std::istringstream line(parsed.lines[i + static_cast<size_t>(k)]);
            std::string key;
            line >> key >> (*out)[0] >> (*out)[1] >> (*out)[2];
            EXPECT_EQ(key, name);
        }
        colours.push_back(c);
    }
    return colours;
}

// The mesh's finishes carry the world's own colours, block by block: the panel, the nose and the
// twelve wing blocks.
TEST(MeshColours, AreTheWorldsColours) {
    Started s;
    const std::vector<FinishColours> written = world_colours(world_of(s));
    std::vector<Finish> finishes = {Finish::yellow, Finish::yellow};
    for (const FaceBlock& block : kFaceBlocks) {
        finishes.push_back(block.finish);
    }
    ASSERT_EQ(written.size(), finishes.size());
    const KiteMesh mesh = kite_mesh(s.kite(), s.calc.results());
    for (size_t i = 0; i < finishes.size(); ++i) {
        EXPECT_EQ(mesh.surfaces[i].finish, finishes[i]) << i;
        const FinishColours held = finish_colours(finishes[i]);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(held.diffuse[k], written[i].diffuse[k]) << i;
            EXPECT_FLOAT_EQ(held.emissive[k], written[i].emissive[k]) << i;
            EXPECT_FLOAT_EQ(held.specular[k], written[i].specular[k]) << i;
        }
    }
}

}  // namespace
}  // namespace hxr4c::test

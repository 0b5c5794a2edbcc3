#pragma once
// The kite as triangles and line segments placed in the world (metres, x along the span, y up,
// z against the flight direction): both side wings, the nose tube swept into triangles and every
// line. Built from the same shapes the VRML world is written from, for the 3D view and for the
// file formats that want plain meshes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/profile_results.h"
#include "vrml_export/world_blocks.h"
#include "wing_model/kite.h"

namespace hxr4c {

struct MeshPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// One piece of canopy in one colour. Both faces of it are seen: the cloth has no inside.
struct MeshSurface {
    std::string name;
    Finish finish = Finish::grey;
    // Shaded smooth across its edges (the round nose tube) rather than flat panel by panel.
    bool smooth = false;
    std::vector<MeshPoint> points;
    std::vector<std::array<std::uint32_t, 3>> triangles;
};

// Straight lines between points 0-1, 2-3, ...
struct MeshLines {
    std::string name;
    std::vector<MeshPoint> points;
};

struct KiteMesh {
    std::vector<MeshSurface> surfaces;
    std::vector<MeshLines> lines;
};

// The colours the world gives a finish, and the colour of every line.
struct FinishColours {
    std::array<float, 3> diffuse{};
    std::array<float, 3> emissive{};
    std::array<float, 3> specular{};
};
FinishColours finish_colours(Finish finish);
inline constexpr std::array<float, 3> kLineColour = {0.8F, 0.8F, 0.8F};

// The finish's name as the mesh files call its material.
const char* finish_name(Finish finish);

KiteMesh kite_mesh(const KiteWorld& world);

// The mesh of the kite as the last redraw left it; a ModelFailure when it has no model.
KiteMesh kite_mesh(const Kite& kite, const ProfileResults& results);

}  // namespace hxr4c

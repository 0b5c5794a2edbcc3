#include "kite_mesh/kite_mesh.h"

#include "kite_mesh/nose_sweep.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_inputs.h"

namespace hxr4c {

namespace {

MeshPoint placed(double x, double y, double z, bool mirrored, double shift) {
    return {static_cast<float>((mirrored ? -x : x) + shift), static_cast<float>(y),
            static_cast<float>(z)};
}

bool same_place(const MeshPoint& a, const MeshPoint& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A quadrilateral becomes two triangles. Where a row narrows to a point (the tip of a wing) two
// corners lie on one another: the triangle they flatten is left out, as it would show nothing.
void add_quad(MeshSurface& surface, const std::array<std::int16_t, 4>& quad) {
    const auto v = [&](int i) { return static_cast<std::uint32_t>(quad[static_cast<size_t>(i)]); };
    for (const std::array<std::uint32_t, 3> t :
         {std::array{v(0), v(1), v(2)}, std::array{v(0), v(2), v(3)}}) {
        const auto& p = surface.points;
        if (!same_place(p[t[0]], p[t[1]]) && !same_place(p[t[1]], p[t[2]]) &&
            !same_place(p[t[0]], p[t[2]])) {
            surface.triangles.push_back(t);
        }
    }
}

MeshSurface surface(std::string name, const FaceSet& faces, Finish finish, bool mirrored,
                    double shift) {
    MeshSurface out;
    out.name = std::move(name);
    out.finish = finish;
    for (const WorldPoint& p : faces.points) {
        out.points.push_back(placed(p.x, p.y, p.z, mirrored, shift));
    }
    for (const auto& quad : faces.quads) {
        add_quad(out, quad);
    }
    return out;
}

MeshLines lines(std::string name, const LineSet& set, bool mirrored, double shift) {
    MeshLines out;
    out.name = std::move(name);
    // An odd last point would have no partner: the world draws no line to it either.
    const size_t n = set.points.size() - set.points.size() % 2;
    for (size_t i = 0; i < n; ++i) {
        const LinePoint& p = set.points[i];
        out.points.push_back(placed(p.x, p.y, p.z, mirrored, shift));
    }
    return out;
}

std::string side_name(std::string_view part, Edge edge) {
    return std::string(part) + (edge > 0 ? " +x" : " -x");
}

}  // namespace

FinishColours finish_colours(Finish finish) {
    switch (finish) {
        case Finish::yellow: return {{0.2F, 0.2F, 0.0F}, {0.8F, 0.8F, 0.0F}, {0.2F, 0.2F, 0.0F}};
        case Finish::grey: return {{0.1F, 0.1F, 0.1F}, {0.1F, 0.1F, 0.1F}, {0.01F, 0.01F, 0.01F}};
        case Finish::green: break;
    }
    return {{0.1F, 0.51F, 0.1F}, {0.1F, 0.51F, 0.1F}, {0.01F, 0.1F, 0.01F}};
}

const char* finish_name(Finish finish) {
    switch (finish) {
        case Finish::yellow: return "yellow";
        case Finish::grey: return "grey";
        case Finish::green: break;
    }
    return "green";
}

KiteMesh kite_mesh(const KiteWorld& world) {
    KiteMesh mesh;
    const double d = world.span_offset_m;
    mesh.surfaces.push_back(
        surface("centre panel", world.main_body, Finish::yellow, false, kMainBodyEdge * d));
    mesh.surfaces.push_back(sweep_nose(world.nose));
    for (const FaceBlock& block : kFaceBlocks) {
        mesh.surfaces.push_back(surface(side_name(block.part, block.edge), world.*block.faces,
                                        block.finish, block.mirrored, block.edge * d));
    }
    for (const LineBlock& block : kLineBlocks) {
        mesh.lines.push_back(lines(side_name(block.part, block.edge), world.*block.lines,
                                   block.mirrored, block.edge * d));
    }
    return mesh;
}

KiteMesh kite_mesh(const Kite& kite, const ProfileResults& results) {
    return kite_mesh(build_kite_world(read_model_inputs(kite, results)));
}

}  // namespace hxr4c

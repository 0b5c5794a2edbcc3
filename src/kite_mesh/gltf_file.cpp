#include "kite_mesh/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "kite_mesh/normals.h"
#include "version.h"

namespace hxr4c {

namespace {

using nlohmann::json;

// glTF's numbers for what the file holds.
constexpr int kFloat = 5126;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kLines = 1;
constexpr int kTriangles = 4;

// The shine the world leaves at its default: roughness is what the cloth lacks of it.
constexpr float kRoughness = 0.8F;

template <typename T>
void append_raw(std::string& bin, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    bin.append(bytes, sizeof(T));
}

class GltfBuilder {
public:
    GltfBuilder() {
        doc_["asset"] = {{"version", "2.0"}, {"generator", std::string("hxr4c ") + kVersionText}};
        doc_["scene"] = 0;
        for (const Finish finish : {Finish::yellow, Finish::grey, Finish::green}) {
            const FinishColours c = finish_colours(finish);
            doc_["materials"].push_back(
                {{"name", finish_name(finish)},
                 {"pbrMetallicRoughness",
                  {{"baseColorFactor", {c.diffuse[0], c.diffuse[1], c.diffuse[2], 1.0F}},
                   {"metallicFactor", 0.0F},
                   {"roughnessFactor", kRoughness}}},
                 {"emissiveFactor", c.emissive},
                 {"doubleSided", true}});
        }
        // Lines take no light: they show their colour as it is.
        line_material_ = static_cast<int>(doc_["materials"].size());
        doc_["materials"].push_back(
            {{"name", "line"},
             {"pbrMetallicRoughness",
              {{"baseColorFactor", {kLineColour[0], kLineColour[1], kLineColour[2], 1.0F}},
               {"metallicFactor", 0.0F},
               {"roughnessFactor", 1.0F}}},
             {"emissiveFactor", kLineColour}});
    }

    void add(const MeshSurface& surface) {
        if (surface.points.empty() || surface.triangles.empty()) {
            return;
        }
        const int positions = add_positions(surface.points);
        json attributes = {{"POSITION", positions}};
        // Without normals a reader shades each face flat, as the cloth panels are; the round
        // tube carries its own.
        if (surface.smooth) {
            attributes["NORMAL"] = add_vectors(point_normals(surface));
        }
        const size_t offset = begin_view();
        for (const auto& t : surface.triangles) {
            for (const std::uint32_t i : t) {
                append_raw(bin_, i);
            }
        }
        const int view = end_view(offset, kElementArrayBuffer);
        const int indices =
            add_accessor(view, kUnsignedInt, surface.triangles.size() * 3, "SCALAR");
        add_mesh(surface.name, {{"attributes", attributes},
                                {"indices", indices},
                                {"material", static_cast<int>(surface.finish)},
                                {"mode", kTriangles}});
    }

    void add(const MeshLines& lines) {
        if (lines.points.empty()) {
            return;
        }
        add_mesh(lines.name, {{"attributes", {{"POSITION", add_positions(lines.points)}}},
                              {"material", line_material_},
                              {"mode", kLines}});
    }

    std::string file() {
        doc_["buffers"] = json::array({{{"byteLength", bin_.size()}}});
        std::string text = doc_.dump();
        text.append((4 - text.size() % 4) % 4, ' ');
        std::string out;
        append_raw(out, std::uint32_t{0x46546C67});  // "glTF"
        append_raw(out, std::uint32_t{2});
        append_raw(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin_.size()));
        append_raw(out, static_cast<std::uint32_t>(text.size()));
        append_raw(out, std::uint32_t{0x4E4F534A});  // "JSON"
        out += text;
        append_raw(out, static_cast<std::uint32_t>(bin_.size()));
        append_raw(out, std::uint32_t{0x004E4942});  // "BIN"
        out += bin_;
        return out;
    }

private:
    size_t begin_view() const { return bin_.size(); }

    // Every view starts on a multiple of four bytes, as 32-bit values need.
    int end_view(size_t offset, int target) {
        doc_["bufferViews"].push_back({{"buffer", 0},
                                       {"byteOffset", offset},
                                       {"byteLength", bin_.size() - offset},
                                       {"target", target}});
        bin_.append((4 - bin_.size() % 4) % 4, '\0');
        return static_cast<int>(doc_["bufferViews"].size()) - 1;
    }

    int add_accessor(int view, int component, size_t count, const char* type) {
        doc_["accessors"].push_back(
            {{"bufferView", view}, {"componentType", component}, {"count", count}, {"type", type}});
        return static_cast<int>(doc_["accessors"].size()) - 1;
    }

    int add_positions(const std::vector<MeshPoint>& points) {
        std::array<float, 3> low{};
        std::array<float, 3> high{};
        low.fill(std::numeric_limits<float>::max());
        high.fill(std::numeric_limits<float>::lowest());
        const size_t offset = begin_view();
        for (const MeshPoint& p : points) {
            const std::array<float, 3> xyz = {p.x, p.y, p.z};
            for (size_t k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], xyz[k]);
                high[k] = std::max(high[k], xyz[k]);
                append_raw(bin_, xyz[k]);
            }
        }
        const int view = end_view(offset, kArrayBuffer);
        const int accessor = add_accessor(view, kFloat, points.size(), "VEC3");
        doc_["accessors"].back()["min"] = low;
        doc_["accessors"].back()["max"] = high;
        return accessor;
    }

    int add_vectors(const std::vector<MeshPoint>& vectors) {
        const size_t offset = begin_view();
        for (const MeshPoint& v : vectors) {
            append_raw(bin_, v.x);
            append_raw(bin_, v.y);
            append_raw(bin_, v.z);
        }
        return add_accessor(end_view(offset, kArrayBuffer), kFloat, vectors.size(), "VEC3");
    }

    void add_mesh(const std::string& name, const json& primitive) {
        const int mesh = static_cast<int>(doc_["meshes"].size());
        doc_["meshes"].push_back({{"name", name}, {"primitives", json::array({primitive})}});
        doc_["nodes"].push_back({{"name", name}, {"mesh", mesh}});
        doc_["scenes"][0]["nodes"].push_back(mesh);
    }

    json doc_ = json::object();
    std::string bin_;
    int line_material_ = 0;
};

}  // namespace

std::string glb_file(const KiteMesh& mesh) {
    GltfBuilder builder;
    for (const MeshSurface& surface : mesh.surfaces) {
        builder.add(surface);
    }
    for (const MeshLines& lines : mesh.lines) {
        builder.add(lines);
    }
    return builder.file();
}

}  // namespace hxr4c

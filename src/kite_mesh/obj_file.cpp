#include "kite_mesh/obj_file.h"

#include <array>
#include <cstddef>

#include "wing_model/number_chars.h"

namespace hxr4c {

namespace {

// Numbers as every reader expects them, whatever the machine's locale: "." and the fewest
// digits that give the same float back.
void append_number(std::string& out, float x) {
    std::array<char, 32> buffer{};
    out.append(buffer.data(), write_shortest(buffer.data(), buffer.data() + buffer.size(), x));
}

void append_triple(std::string& out, const char* key, const std::array<float, 3>& v) {
    out += key;
    for (const float x : v) {
        out += ' ';
        append_number(out, x);
    }
    out += '\n';
}

void append_points(std::string& out, const std::vector<MeshPoint>& points) {
    for (const MeshPoint& p : points) {
        append_triple(out, "v", {p.x, p.y, p.z});
    }
}

// OBJ's part names are single words.
std::string group_name(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        if (c == ' ') {
            c = '_';
        }
    }
    return out;
}

std::string material_file(const KiteMesh& mesh) {
    std::string out = "# Kestrin Para Wing (model 4C)\n";
    for (const Finish finish : {Finish::yellow, Finish::grey, Finish::green}) {
        const FinishColours c = finish_colours(finish);
        out += "\nnewmtl ";
        out += finish_name(finish);
        out += '\n';
        append_triple(out, "Ka", {0, 0, 0});
        append_triple(out, "Kd", c.diffuse);
        append_triple(out, "Ks", c.specular);
        append_triple(out, "Ke", c.emissive);
        out += "d 1\nillum 2\n";
    }
    if (!mesh.lines.empty()) {
        out += "\nnewmtl line\n";
        append_triple(out, "Ka", {0, 0, 0});
        append_triple(out, "Kd", kLineColour);
        append_triple(out, "Ke", kLineColour);
        out += "d 1\nillum 0\n";
    }
    return out;
}

}  // namespace

std::string mtl_name_for(const std::string& obj_file_name) {
    const size_t slash = obj_file_name.find_last_of('/');
    std::string name = slash == std::string::npos ? obj_file_name : obj_file_name.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name + ".mtl";
}

ObjFiles obj_files(const KiteMesh& mesh, const std::string& mtl_name) {
    ObjFiles files;
    std::string& out = files.obj;
    out = "# Kestrin Para Wing (model 4C): metres, y up\nmtllib " + mtl_name + "\n";
    // Point numbers run on through the whole file, from 1.
    size_t first = 1;
    for (const MeshSurface& surface : mesh.surfaces) {
        out += "\no " + group_name(surface.name) + "\n";
        append_points(out, surface.points);
        out += "usemtl ";
        out += finish_name(surface.finish);
        // Readers shade a smoothing group across its edges, the round tube as one.
        out += surface.smooth ? "\ns 1\n" : "\ns off\n";
        for (const auto& t : surface.triangles) {
            out += 'f';
            for (const std::uint32_t i : t) {
                out += ' ';
                out += std::to_string(first + i);
            }
            out += '\n';
        }
        first += surface.points.size();
    }
    for (const MeshLines& lines : mesh.lines) {
        out += "\no " + group_name(lines.name) + "\n";
        append_points(out, lines.points);
        out += "usemtl line\n";
        for (size_t i = 0; i + 1 < lines.points.size(); i += 2) {
            out += "l " + std::to_string(first + i) + ' ' + std::to_string(first + i + 1) + '\n';
        }
        first += lines.points.size();
    }
    files.mtl = material_file(mesh);
    return files;
}

}  // namespace hxr4c

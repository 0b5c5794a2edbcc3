#include "kite_mesh/mesh_format.h"

#include <algorithm>
#include <cctype>

namespace hxr4c {

std::optional<MeshFormat> mesh_format_of(const std::string& path) {
    const auto ends_with = [&](std::string_view suffix) {
        return path.size() >= suffix.size() &&
               std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (ends_with(".glb")) {
        return MeshFormat::glb;
    }
    if (ends_with(".obj")) {
        return MeshFormat::obj;
    }
    return std::nullopt;
}

}  // namespace hxr4c

#pragma once
// The two mesh formats the kite is exported to, and how a file's name picks one.

#include <optional>
#include <string>

namespace hxr4c {

enum class MeshFormat { glb, obj };

// .glb or .obj at the end of the name, in any case; nothing for any other name.
std::optional<MeshFormat> mesh_format_of(const std::string& path);

}  // namespace hxr4c

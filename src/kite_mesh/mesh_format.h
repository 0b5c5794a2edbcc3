#pragma once
// The two mesh formats the kite is exported to. Which one a file's name asks for is told by the
// file kinds of the calculator's commands.

namespace hxr4c {

enum class MeshFormat { glb, obj };

}  // namespace hxr4c

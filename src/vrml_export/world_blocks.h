#pragma once
// Where each shape of the kite goes in the world: the blocks after the nose, in the order the
// world file writes them, each with its finish, whether it is the mirror image of the side as
// built, and the edge of the centre panel it is shifted to. The world file and the mesh of the
// kite both place the shapes from this one table.

#include <string_view>

#include "vrml_export/world_shapes.h"

namespace hxr4c {

// The three surface colours of the canopy: the yellow centre panel and nose, grey and green
// side wings.
enum class Finish { yellow, grey, green };

// +1: shifted by +span_offset_m along x; -1: by -span_offset_m.
using Edge = int;

// The comments are labels only: several name the side differently from the shift they get, and
// they are written as they stand.
struct LineBlock {
    std::string_view comment;
    std::string_view shape_comment;
    LineSet KiteWorld::*lines;
    bool mirrored;
    Edge edge;
    std::string_view part;  // what the block holds, for formats that name their parts
};
struct FaceBlock {
    std::string_view comment;
    std::string_view shape_comment;
    FaceSet KiteWorld::*faces;
    Finish finish;
    bool mirrored;
    Edge edge;
    std::string_view part;
};

// The centre panel is built in place from its left edge: it is shifted to -span_offset_m. The
// nose is built in place.
inline constexpr Edge kMainBodyEdge = -1;

inline constexpr LineBlock kLineBlocks[] = {
    {"    # left main lines (translated to the left x side", "        # primary lines shape",
     &KiteWorld::row_A_lines_left, false, +1, "row A lines at -T"},
    {"    # right main lines (translated to the right x side", "        # primary lines shape",
     &KiteWorld::row_A_lines_right, false, -1, "row A lines at +T"},
    {"    # right C lines (translated to the right x side", "        # C lines shape",
     &KiteWorld::row_C_lines, false, +1, "row C lines"},
    {"    # right C lines (translated to the right x side", "        # C lines shape",
     &KiteWorld::row_C_lines, true, -1, "row C lines"},
    {"    # right wing lines (translated to the right x side", "        # primary lines shape",
     &KiteWorld::row_B_lines, false, +1, "row B lines"},
    {"    # left wing lines (translated to the right x side", "        # primary lines shape",
     &KiteWorld::row_B_lines, true, -1, "row B lines"},
};

inline constexpr FaceBlock kFaceBlocks[] = {
    {"    # right wing C shape (translated to the right x side", "        # right wing shape",
     &KiteWorld::C_wing, Finish::grey, false, +1, "C wing"},
    {"    # left wing C shape (translated to the right x side", "        # right wing shape",
     &KiteWorld::C_wing, Finish::grey, true, -1, "C wing"},
    {"    # right wing first B shape (translated to the right x side",
     "        # right wing B shape", &KiteWorld::B_wing_first, Finish::grey, false, +1,
     "B wing first part"},
    {"    # left wing first B shape (translated to the right x side", "        # left wing B shape",
     &KiteWorld::B_wing_first, Finish::grey, true, -1, "B wing first part"},
    {"    # right wing second B shape (translated to the right x side",
     "        # right wing B shape", &KiteWorld::B_wing_second, Finish::green, false, +1,
     "B wing second part"},
    {"    # left wing second B shape (translated to the right x side",
     "        # left wing B shape", &KiteWorld::B_wing_second, Finish::green, true, -1,
     "B wing second part"},
    {"    # right top wing shape (translated to the right x side", "        # right top wing shape",
     &KiteWorld::top_wing, Finish::grey, false, +1, "top wing"},
    {"    # right top wing shape (translated to the right x side", "        # right top wing shape",
     &KiteWorld::top_wing, Finish::grey, true, -1, "top wing"},
    {"    # right patch wing shape (translated to the right x side",
     "        # right patch wing shape", &KiteWorld::patch_first, Finish::grey, false, +1,
     "first patch"},
    {"    # right patch wing shape (translated to the left x side",
     "        # right patch wing shape", &KiteWorld::patch_first, Finish::grey, true, -1,
     "first patch"},
    {"    # right patch wing shape (translated to the right x side",
     "        # right patch wing shape", &KiteWorld::patch_second, Finish::green, false, +1,
     "second patch"},
    {"    # right patch wing shape (translated to the left x side",
     "        # right patch wing shape", &KiteWorld::patch_second, Finish::green, true, -1,
     "second patch"},
};

}  // namespace hxr4c

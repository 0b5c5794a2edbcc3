#include "vrml_export/kite_world.h"

#include "vrml_export/centre_panel.h"
#include "vrml_export/model_failure.h"
#include "vrml_export/patches.h"
#include "vrml_export/row_lines.h"
#include "vrml_export/side_wings.h"
#include "vrml_export/top_wing.h"
#include "vrml_export/world_writer.h"

namespace hxr4c {

KiteWorld build_kite_world(const ModelInputs& in) {
    KiteWorld world;
    const PanelArc arc = building("the centre panel", [&] { return panel_arc(in.B); });
    world.span_offset_m = arc.span_offset_m;
    building("the centre panel", [&] {
        SectionTable grid;
        build_panel_grid(in, arc, grid);
        world.main_body = main_body(in, grid);
    });
    world.nose = building("the nose", [&] { return nose(in, arc); });
    building("the row A lines", [&] {
        RowALines lines = row_A_lines(in);
        world.row_A_lines_left = std::move(lines.left);
        world.row_A_lines_right = std::move(lines.right);
    });

    const CWing c_wing = build_C_wing(in, arc);
    const BWing b_wing = build_B_wing(in, c_wing);
    world.row_C_lines =
        building("the row C lines", [&] { return side_row_lines(in, Row::C, c_wing.attach); });
    world.row_B_lines =
        building("the row B lines", [&] { return side_row_lines(in, Row::B, b_wing.attach); });
    building("the C wing", [&] { world.C_wing = surface(c_wing.grid, 0, in.C_bridles, 21); });
    building("the B wing", [&] {
        const int m = b_wing.last_first_part;
        world.B_wing_first = surface(b_wing.grid, 0, m + 1, 41);
        world.B_wing_second = surface(b_wing.grid, m + 1, b_wing.rows - (m + 1), 21);
    });
    world.top_wing = building("the top wing", [&] { return top_wing(in, b_wing); });
    building("the patches between the B and C wings", [&] {
        Patches both = patches(in, c_wing, b_wing);
        world.patch_first = std::move(both.first);
        world.patch_second = std::move(both.second);
    });
    return world;
}

std::string vrml_world(const Kite& kite, const ProfileResults& results) {
    const KiteWorld world = build_kite_world(read_model_inputs(kite, results));
    return building("the world file", [&] { return write_world(world); });
}

}  // namespace hxr4c

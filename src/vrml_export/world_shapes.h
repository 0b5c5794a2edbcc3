#pragma once
// The 3D model of the kite as the world file holds it: the shapes of the twenty blocks, in
// metres, in the world's axes (x along the span, y up, z against the flight direction).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hxr4c {

// A surface point, written with 15 digits.
struct WorldPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A line end, kept and written in single precision (7 digits).
struct LinePoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Quadrilaterals over a list of points, each as four 16-bit point indices.
struct FaceSet {
    std::vector<WorldPoint> points;
    std::vector<std::array<std::int16_t, 4>> quads;
};

// Straight lines, points 0-1, 2-3, ...
struct LineSet {
    std::vector<LinePoint> points;
};

// The nose tube: a half circle swept along a spine. Each cross-section point (x, z) lies in the
// plane across the spine, turned by `turn_rad` about the spine before it is placed. The first
// spine point stands at the first A bridle's point, whose height and depth come from the
// single-precision profile: they are written with 7 digits.
struct CrossSectionPoint {
    double x = 0;
    double z = 0;
};
struct NoseExtrusion {
    std::vector<CrossSectionPoint> cross_section;
    std::vector<WorldPoint> spine;
    double turn_rad = 0;
};

// One side's shapes are built with x pointing away from the centre panel; the world writes each
// of them twice, as built and mirrored (x negated), shifted to either edge of the panel.
struct KiteWorld {
    double span_offset_m = 0;  // half the chord of the panel's arc, metres
    FaceSet main_body;
    NoseExtrusion nose;
    LineSet row_A_lines_left;   // nose bridle at -T
    LineSet row_A_lines_right;  // nose bridle at +T
    LineSet row_C_lines;
    LineSet row_B_lines;
    FaceSet C_wing;
    FaceSet B_wing_first;
    FaceSet B_wing_second;
    FaceSet top_wing;
    FaceSet patch_first;
    FaceSet patch_second;
};

}  // namespace hxr4c

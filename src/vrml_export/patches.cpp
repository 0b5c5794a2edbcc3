#include "vrml_export/patches.h"

#include <array>

#include "wing_model/checked_math.h"

namespace hxr4c {

namespace {

Point3 lerp(const Point3& lower, const Point3& upper, double c, double c_lower, double c_upper) {
    const auto one = [&](double lo, double up) {
        return lo + checked_div((up - lo) * (c - c_lower), c_upper - c_lower);
    };
    return {one(lower.x, upper.x), one(lower.y, upper.y), one(lower.z, upper.z)};
}

}  // namespace

Patches patches(const ModelInputs& in, const CWing& c_wing, const BWing& b_wing) {
    // Four rows of 41 stations, each with the chord position of the section it holds:
    // row 0 the last B section on the panel's edge, row 1 the section of C bridle 0 (stations
    // 0 … 20), rows 2 and 3 the first two B sections on the C line (stations 20 … 40).
    SectionTable grid;
    std::array<double, 4> position{};
    const int m = b_wing.last_first_part;
    for (int j = 0; j <= 40; ++j) {
        grid.at(0, j) = b_wing.grid.at(m, j);
    }
    position[0] = b_wing.chord_position[static_cast<size_t>(m)];
    for (int j = 0; j <= 20; ++j) {
        grid.at(1, j) = c_wing.grid.at(0, j);
    }
    position[1] = c_wing.chord_position[0];
    const int on_c_line = std::min(in.B_bridles - 1 - m, 2);
    for (int r = 0; r < on_c_line; ++r) {
        for (int j = 0; j <= 20; ++j) {
            grid.at(2 + r, 20 + j) = b_wing.grid.at(m + 1 + r, j);
        }
        const int row = 2 + r;
        const int b_row = m + 1 + r;
        position[static_cast<size_t>(row)] = b_wing.chord_position[static_cast<size_t>(b_row)];
    }

    // The rest of row 1 follows the B sections beyond the C section: a blend of two
    // interpolations at its chord position, or with a single such section that one alone. Without
    // any, row 1 ends at the C attachment point and the second patch shrinks to nothing.
    const double c1 = position[1];
    for (int j = 21; j <= 40; ++j) {
        if (on_c_line == 0) {
            grid.at(1, j) = grid.at(1, 20);
            continue;
        }
        const Point3 i20 = lerp(grid.at(0, j), grid.at(2, j), c1, position[0], position[2]);
        if (on_c_line == 1) {
            grid.at(1, j) = i20;
            continue;
        }
        const Point3 i32 = lerp(grid.at(2, j), grid.at(3, j), c1, position[2], position[3]);
        grid.at(1, j) = {(i32.x * (40 - j) + i20.x * (j - 20)) / 20,
                         (i32.y * (40 - j) + i20.y * (j - 20)) / 20,
                         (i32.z * (40 - j) + i20.z * (j - 20)) / 20};
    }
    if (on_c_line == 0) {
        for (int j = 20; j <= 40; ++j) {
            grid.at(2, j) = grid.at(1, 20);
        }
    }

    // The second patch takes stations 20 … 40 of rows 1 and 2.
    return {surface(grid, 0, 2, 41), surface(grid, 1, 2, 21, 20)};
}

}  // namespace hxr4c

#pragma once
// The line pass of one row: neighbouring bridles with equal brake flags are joined in pairs to one
// primary line (a cascade), walking greedily from the row's first bridle; each pair's junction
// lies at the primary's length on the mean direction of its two lines. Then the length of each
// bridle above its junction. Lengths in cm.

#include <span>

#include "profile/geometry.h"
#include "profile/profile_results.h"

namespace hxr4c {

struct RowLines {
    int first = 1;       // the first point that carries a bridle (2 on row A)
    int last = 0;        // the row's last point
    double primary = 0;  // P, the primary line's length
    std::span<const double> point_length;
    std::span<const double> length_std;  // the full bridle lengths, bridle 0 upward
    PlanePoint brake_anchor;
};

// Writes the row's junctions (relative to the pair's anchor; a single bridle's is its own canopy
// point), their count, whether each pairs two bridles, and the upper lengths: a paired bridle's
// from its canopy point to the junction, a single bridle's its full length less P. The brake
// flag after the last point is set to that point's index + 1, which no 0/1 flag equals, so the
// last bridle cannot pair with it. The row's profile points and brake flags are read from `row`.
// An arithmetic failure ends the pass where it stands, keeping what was written.
void find_junctions(const RowLines& lines, RowView row);

}  // namespace hxr4c

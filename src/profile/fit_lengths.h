#pragma once
// Lengths that give a row a profile it had before: after a new bridle count or spacing, each
// bridle's length is solved from where its point must lie on that profile, so that the builder
// gets a kite that flies instead of lengths found by trial and error. Lengths in cm, in the
// profile plane.

#include <cstdint>
#include <span>
#include <vector>

#include "profile/geometry.h"

namespace hxr4c {

// One row as it hangs now, with the canopy steps it must keep.
struct RowToFit {
    int first = 1;  // the first point that carries a bridle
    int last = 0;   // the row's last point
    std::span<const double> step;
    std::span<const std::int16_t> brake_flag;
    PlanePoint brake_anchor;
    PlanePoint start;  // point 0, which hangs from row A and does not move
};

// Why a row's lengths cannot be fitted.
enum class FitProblem {
    none,
    too_short,  // the walk runs off the end of the profile
    unreached,  // no rounded length puts a point where the profile needs it
};

// The lengths found, bridle by bridle and in hundredths as the fields hold them; or, when the
// profile gives no place to a point, why and at which bridle (none found then).
struct RowFit {
    std::vector<double> lengths;
    FitProblem problem = FitProblem::none;
    int bridle = -1;
};

// Walks the target profile as a polyline from `start`, placing each bridle point where its canopy
// step from the point before it meets the profile, and takes each bridle's length from its
// line's anchor to that point. Each point is then placed again by the solver's own rule from the
// rounded length, and the walk goes on from there, so that rounding never adds up along the row.
// The target's last segment may be lengthened by half a step: finer steps cut its bends shorter.
RowFit fit_row(const RowToFit& row, std::span<const PlanePoint> target);

// The largest distance of a profile's points from the target polyline (lengthened as fit_row
// lengthens it).
double largest_gap(std::span<const PlanePoint> profile, std::span<const PlanePoint> target);

}  // namespace hxr4c

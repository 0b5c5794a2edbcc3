#pragma once
// Where brake lines end. Row A's brake lines pull the braked part of its canopy round towards the
// handle, so they end at a brake anchor away from the bridle point; without a brake line on row A
// the anchor is the bridle point itself. Lengths in cm, angles in radians.

#include <cstdint>
#include <span>

#include "profile/geometry.h"

namespace hxr4c {

// The part of row A's canopy that its brake lines pull, seen from the line of A4 (its length R).
struct BrakeSpan {
    double braked_half = 0;  // half the canopy steps up to the braked bridle points
    double spread = 0;       // the angle the braked and the free half spans take together
    double chord = 0;        // the chord of that angle at R

    // Row A has a brake line only when its braked steps add up to more than nothing.
    bool braked() const { return braked_half != 0; }
};

// From row A's canopy steps and brake flags (points 2 .. A_bridles + 1) and R.
BrakeSpan brake_span(std::span<const double> A_step, std::span<const std::int16_t> A_brake_flag,
                     int A_bridles, double R);

// How far from the bridle point the brake lines end, for a handle of length `handle` (braked
// rows only).
double handle_offset(const BrakeSpan& span, double handle, double R);

// The brake anchor: `offset` from the bridle point, turned from the base angle by the spread.
PlanePoint brake_anchor(const BrakeSpan& span, double offset);

}  // namespace hxr4c

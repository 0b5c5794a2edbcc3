#pragma once
// The rows as the solver walks them, from the bridle point up to the canopy: which points carry
// a bridle, and per point the length of its line and the canopy step from the point before it.
// Lengths in cm.

#include <array>
#include <span>

#include "wing_model/wing_model.h"

namespace hxr4c {

// 75° in radians: the direction from the bridle point to the first canopy point of every row.
inline constexpr double kBaseAngle = 235.619445 / 180;

// The first point that carries a bridle: 2 on row A, whose points 0 and 1 at the nose derive from
// the first bridle and T; 1 on rows B and C. Bridle i of a row ends at this point plus i.
int first_bridle_point(Row row);

// A row's last point, the one its last bridle in use ends at.
int last_point(const WingModel& model, Row row);

// Per point, the length of the straight line from the point to its anchor (the bridle point, or
// the brake anchor for a brake line).
struct PointLengths {
    std::array<double, 15> A{};
    std::array<double, 8> B{};
    std::array<double, 10> C{};

    std::span<const double> row(Row row) const;
};

// From the standard lengths of the bridles in use and T. Row A's nose points hang on the first
// bridle's line lengthened by T/2 and T; row B starts at row A's point 0, row C at its point 2.
PointLengths point_lengths(const WingModel& model, double T);

// The planform dimensions and spacings that set the canopy steps.
struct CanopyDimensions {
    double H = 0;
    double A_A = 0;
    double F = 0;
    double B_B = 0;
    double N = 0;
    double E = 0;
    double C_C = 0;
};

// Per point, the canopy distance from the point before it (entry 0 is unused).
struct CanopySteps {
    std::array<double, 15> A{};
    std::array<double, 8> B{};
    std::array<double, 9> C{};

    std::span<const double> row(Row row) const;
};

// Row A spans the nose (H) and then its spacing; rows B and C start where the wing edge and the
// wing middle leave the centre panel, row B half the nose width N and half of H in, row C a
// quarter of N and the whole of H.
CanopySteps canopy_steps(const CanopyDimensions& dimensions, const WingModel& model);

}  // namespace hxr4c

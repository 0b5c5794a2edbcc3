#pragma once
// The solver half of plot_Click: the canopy points of rows A, B and C hung from their bridles,
// the brake anchor, the cascade junctions with their upper lengths, and the angle of attack and
// thickness of row A. Every failure is a RunFailure that ends the run where it stands.

#include <array>

#include "profile/profile_results.h"
#include "wing_model/kite.h"

namespace hxr4c {

// Working arrays of one run, discarded after it.
struct SolveWork {
    std::array<double, 15> A_step{};
    std::array<double, 8> B_step{};
    std::array<double, 9> C_step{};
    std::array<double, 15> A_point_length{};
    std::array<double, 8> B_point_length{};
    std::array<double, 10> C_point_length{};

    std::span<double> step(Row row);
    std::span<double> point_length(Row row);
    std::span<const double> point_length(Row row) const;
};

// First bridle point and last point of a row (row A's points 0 and 1 carry no bridle).
int first_bridle_point(Row row);
int last_point(const WingModel& model, Row row);

// Steps 1 to 10: refresh the standard lengths (standard bridling), build point lengths and steps,
// the brake flags and anchor, and place the points of rows A, B and C, colouring each bridle field
// black or red. May clear Check_brake_B boxes, which runs their click handling.
void solve_rows(Kite& kite, ProfileResults& results, SolveWork& work);

// Step 12: pair neighbouring bridles with equal brake flags into cascades and find the junctions
// and the upper lengths, rows C, B, A.
void line_pass(const Kite& kite, ProfileResults& results, const SolveWork& work);

// Step 13 (cascade bridling): the upper lengths written back into the bridle fields.
void write_cascade_lengths(Kite& kite, const ProfileResults& results);

// Steps 15 and 16 as numbers: the angle of attack in degrees and the thickness ratio of row A.
double angle_of_attack(const Kite& kite, const ProfileResults& results);
double thickness_ratio(const Kite& kite, const ProfileResults& results);

// Their texts: "##0.0°" and "##0.0%".
std::string aoa_text(double degrees, DecimalMark mark);
std::string thickness_text(double ratio, DecimalMark mark);

}  // namespace hxr4c

#pragma once
// What the builder reads off row A's profile: its angle of attack and its thickness.

#include <string>

#include "profile/profile_results.h"
#include "wing_model/decimal_mark.h"

namespace hxr4c {

// In degrees: the angle between row A's chord (point 1 to its last point) and the direction
// square to the line from the bridle point to its middle point.
double angle_of_attack(const ProfileResults& results, int A_bridles);

// The deepest point of row A below its chord, measured along its bridle's line, as a part of the
// chord's length. The nose points and the last point do not count.
double thickness_ratio(const ProfileResults& results, int A_bridles);

// Row C's own profile, which a change of the C lines moves while row A barely notices: the angle
// of its chord (its first point to its last) measured as angle_of_attack measures row A's, and
// its deepest point below that chord as a part of the chord's length.
double row_C_angle(const ProfileResults& results, int C_bridles);
double row_C_depth(const ProfileResults& results, int C_bridles);

// Their texts: "##0.0°" and "##0.0%".
std::string aoa_text(double degrees, DecimalMark mark);
std::string thickness_text(double ratio, DecimalMark mark);

}  // namespace hxr4c

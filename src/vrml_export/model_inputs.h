#pragma once
// What the 3D model is built from, read once from the kite: dimension fields (cm), the bridle
// counts, the first A bridle's standard length, the bridling mode and the results of the last
// redraw, which the export reads without solving again.

#include <cstdint>

#include "profile/profile_results.h"
#include "wing_model/kite.h"

namespace hxr4c {

struct ModelInputs {
    // Planform, spacings and primaries, cm.
    double A = 0, B = 0, C = 0, F = 0, H = 0, T = 0;
    double A_A = 0, B_B = 0, C_C = 0;
    double B_pri = 0, C_pri = 0;
    std::int16_t A_bridles = 0, B_bridles = 0, C_bridles = 0;
    double A_length_std0 = 0;  // full length of the first A bridle, cm
    bool standard_bridling = true;
    ProfileResults results;
};

// A field whose text is not a number is a ModelFailure that names it.
ModelInputs read_model_inputs(const Kite& kite, const ProfileResults& results);

}  // namespace hxr4c

#pragma once
// Where each bridle is sewn to the canopy, as the solver spaces them: per row, the distance along
// the fabric from the nose to each bridle point, summed from the solver's canopy steps (the nose,
// then the spacings). The pattern places its tab marks at these distances. Lengths in cm.

#include <string>
#include <vector>

#include "profile/profile_results.h"
#include "profile/row_geometry.h"
#include "wing_model/wing_model.h"

namespace hxr4c {

struct BridlePoint {
    std::string line;  // "A1", "B3", "C6"
    double from_nose_cm = 0;
    bool brake = false;
};

// The bridle points of one row in order, from the nose outward.
std::vector<BridlePoint> bridle_points(const WingModel& model, const CanopySteps& steps,
                                       const ProfileResults& results, Row row);

}  // namespace hxr4c

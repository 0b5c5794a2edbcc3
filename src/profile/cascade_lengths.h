#pragma once

#include "profile/profile_results.h"
#include "wing_model/kite.h"

namespace hxr4c {

// The length cascade bridling shows in entry i of a row's bridle fields: the bridle's upper
// length from its junction, the first A bridle's less T. A text of T that is not a number, or a
// length that is not finite, is a RunFailure.
double cascade_field_length(const Kite& kite, const ProfileResults& results, Row row, int i);

}  // namespace hxr4c

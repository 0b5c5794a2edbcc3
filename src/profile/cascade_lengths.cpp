#include "profile/cascade_lengths.h"

#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"

namespace hxr4c {

double cascade_field_length(const Kite& kite, const ProfileResults& results, Row row, int i) {
    const double upper = at(results.row(row).upper_length, i);
    if (row == Row::A && i == 0) {
        return finite_or_fail(upper - kite.number(FieldName::T));
    }
    return upper;
}

}  // namespace hxr4c

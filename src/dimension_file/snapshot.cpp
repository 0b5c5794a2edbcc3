#include "dimension_file/snapshot.h"

#include <algorithm>

#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

RowSnapshot take_row(const Kite& kite, const ProfileResults& results, Row row) {
    const int count = kite.model.bridles(row);
    const auto length_std = kite.model.length_std(row);
    const auto upper_length = results.row(row).upper_length;
    const size_t n = static_cast<size_t>(count);
    if (count < 0 || n > length_std.size() || n > upper_length.size() ||
        count > entry_count(brake_check(row))) {
        throw RunFailure("bridle count beyond the row's capacity");
    }
    RowSnapshot out;
    out.length_std.assign(length_std.begin(), length_std.begin() + count);
    out.upper_length.assign(upper_length.begin(), upper_length.begin() + count);
    for (int j = 0; j < count; ++j) {
        out.brake.push_back(kite.form.check({brake_check(row), j}).value);
    }
    out.primary = kite.text(primary_field(row));
    return out;
}

}  // namespace

const std::string& DimensionSnapshot::planform_text(FieldName field) const {
    const auto it = std::find_if(kPlanform.begin(), kPlanform.end(),
                                 [&](const PlanformDimension& d) { return d.field == field; });
    return planform.at(static_cast<size_t>(it - kPlanform.begin()));
}

DimensionSnapshot take_snapshot(const Kite& kite, const ProfileResults& results) {
    DimensionSnapshot s;
    s.mark = kite.mark;
    std::transform(kPlanform.begin(), kPlanform.end(), s.planform.begin(),
                   [&](const PlanformDimension& dimension) { return kite.text(dimension.field); });
    s.surface = kite.text(FieldName::surface);
    s.A_A = kite.text(FieldName::A_A);
    s.B_B = kite.text(FieldName::B_B);
    s.C_C = kite.text(FieldName::C_C);
    for (const Row row : kRows) {
        s.rows[static_cast<size_t>(row)] = take_row(kite, results, row);
    }
    return s;
}

}  // namespace hxr4c

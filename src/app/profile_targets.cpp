#include "app/profile_targets.h"

#include <algorithm>
#include <cmath>

#include "profile/measures.h"
#include "profile/row_geometry.h"
#include "wing_model/checked_index.h"

namespace hxr4c {

namespace {

// Half a hundredth: what rounding a length or a spacing to the fields' hundredths may move it.
constexpr double kRounding = 0.0051;

size_t slot(Row row) { return row == Row::B ? 0 : 1; }

std::vector<double> lengths_in_use(const Kite& kite, Row row) {
    const auto all = kite.model.length_std(row);
    return {all.begin(), all.begin() + kite.model.bridles(row)};
}

// Whether the lengths the row shares with its target differ from the target's at the size now.
bool lengths_changed(const RowTarget& target, const std::vector<double>& now, double A) {
    const size_t n = std::min(now.size(), target.lengths.size());
    for (size_t i = 0; i < n; ++i) {
        if (std::abs(now[i] - target.lengths[i] * A / target.A) > kRounding) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool fits_rows(Row row) { return row != Row::A; }

double row_spacing(const Kite& kite, Row row) {
    return kite.number(row == Row::B ? FieldName::B_B : FieldName::C_C);
}

bool has_red_bridle(const Kite& kite, Row row) {
    for (int i = 0; i < kite.model.bridles(row); ++i) {
        if (kite.form.field({length_field(row), i}).color == kRed) {
            return true;
        }
    }
    return false;
}

void ProfileTargets::follow(const Kite& kite, const ProfileResults& results) {
    const double A = kite.number(FieldName::A);
    for (const Row row : {Row::B, Row::C}) {
        if (has_red_bridle(kite, row)) {
            continue;
        }
        std::optional<RowTarget>& kept = rows_[slot(row)];
        const std::vector<double> lengths = lengths_in_use(kite, row);
        if (kept && steps_changed(kite, row) && !lengths_changed(*kept, lengths, A)) {
            continue;
        }
        RowTarget target;
        target.A = A;
        target.count = kite.model.bridles(row);
        target.spacing = row_spacing(kite, row);
        target.lengths = lengths;
        target.aoa = angle_of_attack(results, kite.model.A_bridles);
        target.thickness = thickness_ratio(results, kite.model.A_bridles);
        const ConstRowView view = results.row(row);
        for (int k = 0; k <= last_point(kite.model, row); ++k) {
            target.points.push_back(profile_point(view, k));
        }
        kept = std::move(target);
    }
}

const std::optional<RowTarget>& ProfileTargets::target(Row row) const { return rows_[slot(row)]; }

bool ProfileTargets::steps_changed(const Kite& kite, Row row) const {
    const std::optional<RowTarget>& kept = target(row);
    if (!kept) {
        return false;
    }
    const double A = kite.number(FieldName::A);
    return kept->count != kite.model.bridles(row) ||
           std::abs(row_spacing(kite, row) - kept->spacing * A / kept->A) > kRounding;
}

std::vector<PlanePoint> ProfileTargets::points_at(Row row, double A) const {
    std::vector<PlanePoint> points;
    if (const auto& kept = target(row)) {
        const double scale = A / kept->A;
        for (const PlanePoint p : kept->points) {
            points.push_back({p.x * scale, p.y * scale});
        }
    }
    return points;
}

}  // namespace hxr4c

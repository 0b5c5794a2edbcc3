#include "pattern/canopy_rows.h"

#include "wing_model/checked_index.h"

namespace hxr4c {

namespace {

ConstRowView row_results(const ProfileResults& results, Row row) {
    switch (row) {
        case Row::A: return results.A.view();
        case Row::B: return results.B.view();
        case Row::C: break;
    }
    return results.C.view();
}

}  // namespace

std::vector<BridlePoint> bridle_points(const WingModel& model, const CanopySteps& steps,
                                       const ProfileResults& results, Row row) {
    const std::span<const double> step = steps.row(row);
    const ConstRowView solved = row_results(results, row);
    const int first = first_bridle_point(row);
    std::vector<BridlePoint> points;
    double from_nose = 0;
    // Row A's first bridle point is its point 2: the two half steps round the nose come first.
    for (int k = 1; k <= last_point(model, row); ++k) {
        from_nose += at(step, k);
        if (k >= first) {
            points.push_back({std::string(1, row_letter(row)) + std::to_string(k - first + 1),
                              from_nose, at(solved.brake_flag, k) == 1});
        }
    }
    return points;
}

}  // namespace hxr4c

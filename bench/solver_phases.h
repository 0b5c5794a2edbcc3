#pragma once
// The solver's phases of plot_Click on the start-up kite's numbers, for the solver's benchmark and
// for the timing of the same phases built for WebAssembly (bench/web).

#include <algorithm>
#include <iterator>

#include "profile/brake_anchor.h"
#include "profile/junctions.h"
#include "profile/measures.h"
#include "profile/row_geometry.h"
#include "profile/row_placement.h"
#include "wing_model/built_in_kite.h"
#include "wing_model/spacing_modes.h"

namespace hxr4c {

// The start-up kite as numbers (cm): 12, 6 and 6 bridles at their built-in lengths, the brake
// lines on A11, A12, C5 and C6.
struct StartUpKite {
    WingModel model;
    double T = 6;
    CanopyDimensions dimensions{12, 11.5, 138, 23, 4.97, 149.37, 19};
    double handle = 25;
    double primary = 88.5;
    ProfileResults results;

    StartUpKite() {
        model.A_bridles = 12;
        model.B_bridles = 6;
        model.C_bridles = 6;
        std::copy(std::begin(kBuiltInA), std::end(kBuiltInA), model.A_length_std.begin());
        std::copy(std::begin(kBuiltInB), std::end(kBuiltInB), model.B_length_std.begin());
        std::copy(std::begin(kBuiltInC), std::begin(kBuiltInC) + 6, model.C_length_std.begin());
        results.A.brake_flag[12] = results.A.brake_flag[13] = 1;
        results.C.brake_flag[5] = results.C.brake_flag[6] = 1;
    }
};

// One run of the phases; what they find goes into kite.results, and `keep` is handed each value
// the compiler must not drop.
template <typename Keep>
void solve_phases(StartUpKite& kite, Keep&& keep) {
    ProfileResults& r = kite.results;
    const WingModel& m = kite.model;
    const PointLengths lengths = point_lengths(m, kite.T);
    const CanopySteps steps = canopy_steps(kite.dimensions, m);
    const double R = lengths.A[5];
    const BrakeSpan span = brake_span(steps.A, r.A.brake_flag, m.A_bridles, R);
    const PlanePoint anchor = brake_anchor(span, handle_offset(span, kite.handle, R));
    r.brake_anchor_x = anchor.x;
    r.brake_anchor_y = anchor.y;
    for (const Row row : kRows) {
        const RowView view = r.row(row);
        const RowWalk walk = place_row({.first = first_bridle_point(row),
                                        .last = last_point(m, row),
                                        .step = steps.row(row),
                                        .point_length = lengths.row(row),
                                        .brake_flag = view.brake_flag,
                                        .brake_anchor = anchor},
                                       view.profile_x, view.profile_y);
        keep(walk.placed);
    }
    for (const Row row : {Row::C, Row::B, Row::A}) {
        find_junctions({.first = first_bridle_point(row),
                        .last = last_point(m, row),
                        .primary = kite.primary,
                        .point_length = lengths.row(row),
                        .length_std = m.length_std(row),
                        .brake_anchor = anchor},
                       r.row(row));
    }
    keep(angle_of_attack(r, m.A_bridles));
    keep(thickness_ratio(r, m.A_bridles));
}

}  // namespace hxr4c

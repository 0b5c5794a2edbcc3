#include "profile/row_geometry.h"

#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"

namespace hxr4c {

int first_bridle_point(Row row) { return row == Row::A ? 2 : 1; }

int last_point(const WingModel& model, Row row) {
    return model.bridles(row) + first_bridle_point(row) - 1;
}

std::span<const double> PointLengths::row(Row row) const {
    switch (row) {
        case Row::A: return A;
        case Row::B: return B;
        case Row::C: break;
    }
    return C;
}

std::span<const double> CanopySteps::row(Row row) const {
    switch (row) {
        case Row::A: return A;
        case Row::B: return B;
        case Row::C: break;
    }
    return C;
}

PointLengths point_lengths(const WingModel& model, double T) {
    PointLengths out;
    const std::span<const double> a_std = model.A_length_std;
    out.A[0] = at(a_std, 0);
    out.A[1] = at(a_std, 0) + T / 2;
    out.A[2] = at(a_std, 0) + T;
    for (int k = 3; k <= model.A_bridles + 1; ++k) {
        at(std::span(out.A), k) = at(a_std, k - 2);
    }
    out.B[0] = out.A[0];
    for (int k = 1; k <= model.B_bridles; ++k) {
        at(std::span(out.B), k) = at(model.length_std(Row::B), k - 1);
    }
    out.C[0] = out.A[2];
    for (int k = 1; k <= model.C_bridles; ++k) {
        at(std::span(out.C), k) = at(model.length_std(Row::C), k - 1);
    }
    return out;
}

CanopySteps canopy_steps(const CanopyDimensions& d, const WingModel& model) {
    const int nB = model.B_bridles;
    const int nC = model.C_bridles;
    CanopySteps out;
    out.A[1] = d.H / 2;
    out.A[2] = d.H / 2;
    out.A[3] = 2 * d.A_A - d.H;
    for (int k = 4; k <= model.A_bridles + 1; ++k) {
        at(std::span(out.A), k) = d.A_A;
    }
    out.B[1] = finite_or_fail(d.F - (nB - 1) * d.B_B - d.N / 2 - d.H / 2);
    for (int k = 2; k <= nB; ++k) {
        at(std::span(out.B), k) = d.B_B;
    }
    out.C[1] = finite_or_fail(d.E - (nC - 1) * d.C_C - d.N / 4 - d.H);
    for (int k = 2; k <= nC; ++k) {
        at(std::span(out.C), k) = d.C_C;
    }
    return out;
}

}  // namespace hxr4c

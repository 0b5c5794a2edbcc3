#include "profile/solver.h"

#include <cmath>

#include "profile/geometry.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"

namespace hxr4c {

namespace {

// 75°, the direction from the bridle point to the first canopy point of every row.
constexpr double kBaseAngle = 235.619445 / 180;

void store_point(RowView row, int k, double x, double y) {
    at(row.profile_x, k) = to_single(x);
    at(row.profile_y, k) = to_single(y);
}

// Places points first..last of a row, each where the circle of its step around the previous point
// meets the circle of its line length around its anchor, and colours the row's bridle fields.
void place_points(Kite& kite, ProfileResults& r, Row row, std::span<const double> step,
                  std::span<const double> point_length) {
    RowView view = r.row(row);
    const int first = first_bridle_point(row);
    const int last = last_point(kite.model, row);
    for (int k = first; k <= last; ++k) {
        const PlanePoint previous = profile_point(view, k - 1);
        const PlanePoint anchor = line_anchor(r, at(view.brake_flag, k));
        const CircleCrossing c = circle_intersection(previous.x, previous.y, at(step, k), anchor.x,
                                                     anchor.y, at(point_length, k));
        store_point(view, k, c.x, c.y);
        kite.form.field({length_field(row), k - first}).color = c.found ? kBlack : kRed;
    }
}

void place_first_point(RowView view, double length) {
    store_point(view, 0, std::cos(kBaseAngle) * length, std::sin(kBaseAngle) * length);
}

double length(PlanePoint p) { return checked_sqrt(p.x * p.x + p.y * p.y); }

}  // namespace

std::span<double> SolveWork::step(Row row) {
    switch (row) {
        case Row::A: return A_step;
        case Row::B: return B_step;
        case Row::C: break;
    }
    return C_step;
}

std::span<double> SolveWork::point_length(Row row) {
    switch (row) {
        case Row::A: return A_point_length;
        case Row::B: return B_point_length;
        case Row::C: break;
    }
    return C_point_length;
}

std::span<const double> SolveWork::point_length(Row row) const {
    return const_cast<SolveWork*>(this)->point_length(row);
}

int first_bridle_point(Row row) { return row == Row::A ? 2 : 1; }

int last_point(const WingModel& model, Row row) {
    return model.bridles(row) + first_bridle_point(row) - 1;
}

void solve_rows(Kite& kite, ProfileResults& r, SolveWork& w) {
    WingModel& m = kite.model;
    const int nA = m.A_bridles;
    const int nB = m.B_bridles;
    const int nC = m.C_bridles;

    // 1. Standard bridling takes the lengths from the fields; cascade uses them as stored.
    if (kite.form.standard_bridling()) {
        for (const Row row : kRows) {
            for (int i = 0; i < m.bridles(row); ++i) {
                at(m.length_std(row), i) = kite.number({length_field(row), i});
            }
        }
    }

    // 2. Line length from each point to its anchor.
    const std::span<const double> a_std = m.A_length_std;
    const double T = kite.number(FieldName::T);
    w.A_point_length[0] = at(a_std, 0);
    w.A_point_length[1] = at(a_std, 0) + T / 2;
    w.A_point_length[2] = at(a_std, 0) + T;
    for (int k = 3; k <= nA + 1; ++k) {
        at(w.point_length(Row::A), k) = at(a_std, k - 2);
    }
    w.B_point_length[0] = w.A_point_length[0];
    for (int k = 1; k <= nB; ++k) {
        at(w.point_length(Row::B), k) = at(m.length_std(Row::B), k - 1);
    }
    w.C_point_length[0] = w.A_point_length[2];
    for (int k = 1; k <= nC; ++k) {
        at(w.point_length(Row::C), k) = at(m.length_std(Row::C), k - 1);
    }

    // 3. Canopy distance from each point to the next.
    const double H = kite.number(FieldName::H);
    const double A_A = kite.number(FieldName::A_A);
    const double F = kite.number(FieldName::F);
    const double B_B = kite.number(FieldName::B_B);
    const double N = kite.number(FieldName::N);
    const double E = kite.number(FieldName::E);
    const double C_C = kite.number(FieldName::C_C);
    w.A_step[1] = H / 2;
    w.A_step[2] = H / 2;
    w.A_step[3] = 2 * A_A - H;
    for (int k = 4; k <= nA + 1; ++k) {
        at(w.step(Row::A), k) = A_A;
    }
    w.B_step[1] = finite_or_fail(F - (nB - 1) * B_B - N / 2 - H / 2);
    for (int k = 2; k <= nB; ++k) {
        at(w.step(Row::B), k) = B_B;
    }
    w.C_step[1] = finite_or_fail(E - (nC - 1) * C_C - N / 4 - H);
    for (int k = 2; k <= nC; ++k) {
        at(w.step(Row::C), k) = C_C;
    }

    // 4. Row A brake flags, and the half spans of braked and free canopy.
    RowView a = r.row(Row::A);
    a.brake_flag[0] = 0;
    a.brake_flag[1] = 0;
    double brake_sum = 0;
    double free_sum = 0;
    for (int k = 2; k <= nA + 1; ++k) {
        const bool brake = kite.form.check({CheckName::Check_brake_A, k - 2}).value != 0;
        at(a.brake_flag, k) = brake ? 1 : 0;
        (brake ? brake_sum : free_sum) += at(w.step(Row::A), k);
    }
    brake_sum /= 2;
    free_sum /= 2;

    // 5. The angle the braked span takes as seen from the bridle point, and its chord.
    const double R = w.A_point_length[5];
    const double brake_spread = brake_sum != 0 ? checked_div(brake_sum + free_sum, R) : 0;
    const double brake_chord = 2 * R * std::sin(brake_spread / 2);

    // 6. Handle: brake lines end at the handle, away from the bridle point.
    double handle_offset = 0;
    if (brake_sum != 0) {
        const double handle = kite.number({FieldName::handle, 0});
        handle_offset = 0.9 * (handle + checked_div(2000 * (brake_chord - handle), R + 2000));
        kite.form.field({FieldName::handle, 0}).visible = true;
        kite.form.label({LabelName::handle_label}).visible = true;
    } else {
        // Without a brake line on row A, row B has none either.
        for (int i = 0; i < nB; ++i) {
            kite.set_check({CheckName::Check_brake_B, i}, 0);
        }
        kite.form.field({FieldName::handle, 0}).visible = false;
        kite.form.label({LabelName::handle_label}).visible = false;
    }

    // 7. Brake anchor.
    const double phi = kBaseAngle - brake_spread - kPi / 2;
    r.brake_anchor_x = finite_or_fail(std::cos(phi) * handle_offset);
    r.brake_anchor_y = finite_or_fail(std::sin(phi) * handle_offset);

    // 8. Row A: points 0 and 1 from the first bridle and T, then every bridle point.
    const auto& pl = w.A_point_length;
    place_first_point(a, pl[0]);
    const double gamma = arc_cos(
        checked_div(pl[0] * pl[0] + pl[1] * pl[1] - w.A_step[1] * w.A_step[1], 2 * pl[0] * pl[1]));
    store_point(a, 1, std::cos(gamma + kBaseAngle) * pl[1], std::sin(gamma + kBaseAngle) * pl[1]);
    place_points(kite, r, Row::A, w.A_step, w.A_point_length);

    // 9, 10. Rows B and C start on the ray of row A's point 0.
    for (const Row row : {Row::B, Row::C}) {
        RowView view = r.row(row);
        view.brake_flag[0] = 0;
        for (int k = 1; k <= m.bridles(row); ++k) {
            at(view.brake_flag, k) = kite.form.check({brake_check(row), k - 1}).value != 0 ? 1 : 0;
        }
        place_first_point(view, w.point_length(row)[0]);
        place_points(kite, r, row, w.step(row), w.point_length(row));
    }
}

void line_pass(const Kite& kite, ProfileResults& r, const SolveWork& w) {
    const WingModel& m = kite.model;
    for (const Row row : {Row::C, Row::B, Row::A}) {
        RowView v = r.row(row);
        const int f = first_bridle_point(row);
        const int l = last_point(m, row);
        const double P = kite.number(primary_field(row));
        const std::span<const double> point_length = w.point_length(row);

        // Direction of each bridle line seen from its anchor, taken as pointing upwards.
        std::array<double, 16> psi{};
        for (int k = f; k <= l; ++k) {
            const double dx = at(v.profile_x, k) - at(v.brake_flag, k) * r.brake_anchor_x;
            at(std::span<double>(psi), k) = arc_cos(checked_div(dx, at(point_length, k)));
        }

        // The end marker never equals a 0/1 flag, so the last bridle cannot pair with it.
        v.junctions = 0;
        at(v.brake_flag, l + 1) = static_cast<std::int16_t>(l + 1);
        int d = f;
        while (d <= l) {
            const int j = v.junctions;
            const std::int16_t flag = at(v.brake_flag, d);
            if (flag == at(v.brake_flag, d + 1)) {
                const double mu =
                    (at(std::span<double>(psi), d + 1) + psi[static_cast<size_t>(d)]) / 2;
                at(v.junction_x, j) = to_single(P * std::cos(mu));
                at(v.junction_y, j) = to_single(P * std::sin(mu));
                at(v.junction_paired, j) = 1;
                const PlanePoint anchor = line_anchor(r, flag);
                for (const int p : {d, d + 1}) {
                    const double dx =
                        at(v.profile_x, p) - (anchor.x + v.junction_x[static_cast<size_t>(j)]);
                    const double dy =
                        at(v.profile_y, p) - (anchor.y + v.junction_y[static_cast<size_t>(j)]);
                    at(v.upper_length, p - f) = length({dx, dy});
                }
                d += 2;
            } else {
                at(v.junction_x, j) = at(v.profile_x, d);
                at(v.junction_y, j) = at(v.profile_y, d);
                at(v.junction_paired, j) = 0;
                at(v.upper_length, d - f) = finite_or_fail(at(m.length_std(row), d - f) - P);
                d += 1;
            }
            ++v.junctions;
        }
    }
}

void write_cascade_lengths(Kite& kite, const ProfileResults& r) {
    const WingModel& m = kite.model;
    for (int i = 0; i < m.C_bridles; ++i) {
        kite.write({FieldName::C_length, i}, kite.format(at(std::span(r.C.upper_length), i)));
    }
    for (int i = 0; i < m.B_bridles; ++i) {
        kite.write({FieldName::B_length, i}, kite.format(at(std::span(r.B.upper_length), i)));
    }
    kite.write({FieldName::A_length, 0},
               kite.format(finite_or_fail(r.A.upper_length[0] - kite.number(FieldName::T))));
    for (int i = 1; i <= 11; ++i) {
        kite.write({FieldName::A_length, i}, kite.format(r.A.upper_length[static_cast<size_t>(i)]));
    }
}

double angle_of_attack(const Kite& kite, const ProfileResults& r) {
    const int nA = kite.model.A_bridles;
    const PlanePoint M = profile_point(r.row(Row::A), nA / 2);
    const PlanePoint p1 = profile_point(r.row(Row::A), 1);
    const PlanePoint pn = profile_point(r.row(Row::A), nA + 1);
    const PlanePoint D{pn.x - p1.x, pn.y - p1.y};
    const double c = checked_div(D.y * -M.x + D.x * M.y, length(D) * length(M));
    return finite_or_fail((180 / kPi) * arc_cos(c));
}

double thickness_ratio(const Kite& kite, const ProfileResults& r) {
    const int nA = kite.model.A_bridles;
    const PlanePoint p1 = profile_point(r.row(Row::A), 1);
    const PlanePoint pn = profile_point(r.row(Row::A), nA + 1);
    double depth = 0;
    for (int k = 2; k <= nA; ++k) {
        const PlanePoint anchor = line_anchor(r, at(std::span(r.A.brake_flag), k));
        const PlanePoint pk = profile_point(r.row(Row::A), k);
        const PlanePoint q =
            line_intersection(p1.x, p1.y, pn.x, pn.y, anchor.x, anchor.y, pk.x, pk.y);
        depth = std::max(depth, length({pk.x - q.x, pk.y - q.y}));
    }
    return checked_div(depth, length({pn.x - p1.x, pn.y - p1.y}));
}

std::string aoa_text(double degrees, DecimalMark mark) {
    return format_fixed(degrees, 1, mark.symbol()) + "°";
}

std::string thickness_text(double ratio, DecimalMark mark) {
    return format_fixed(ratio * 100, 1, mark.symbol()) + "%";
}

}  // namespace hxr4c

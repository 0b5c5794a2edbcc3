#include "vrml_export/row_lines.h"

#include "vrml_export/model_failure.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"

namespace hxr4c {

namespace {

// A line set holds at most 501 points.
constexpr size_t kMaxLinePoints = 501;

void append(LineSet& set, const LinePoint& p) {
    if (set.points.size() >= kMaxLinePoints) {
        throw RunFailure("more than 501 line points");
    }
    set.points.push_back(p);
}

// A point of the profile plane in the side frame (cm): the plane is x = 0, its x runs against z.
Point3 in_profile_plane(PlanePoint p) { return {0, p.y, -p.x}; }

// The end of a line at the bridle point, or at the brake anchor for a brake line (flag 1), cm.
Point3 anchor_cm(const ProfileResults& r, int flag) {
    return in_profile_plane(line_anchor(r, flag));
}

LinePoint as_line_point(const Point3& p) { return line_point_cm(p.x, p.y, p.z); }

// Canopy point k of row A in space.
LinePoint row_A_end(const ConstRowView& a, int k) {
    return as_line_point(in_profile_plane(profile_point(a, k)));
}

// The cascade junctions the last redraw found must pair exactly the row's bridles. When that
// redraw stopped before its line pass, they still pair the bridles of the kite before it; lines
// drawn from them would miss bridles or end at points this kite does not have.
void check_junctions_cover_row(const ConstRowView& view, Row row, int bridles) {
    int covered = 0;
    for (int m = 0; m < view.junctions; ++m) {
        covered += at(view.junction_paired, m) == 1 ? 2 : 1;
    }
    if (covered != bridles) {
        throw ModelFailure(std::string("the cascade lines of row ") + row_letter(row) +
                           " that the last redraw left pair " + std::to_string(covered) +
                           " bridles, but the row has " + std::to_string(bridles) +
                           " (that redraw stopped before it paired the lines again; correct the "
                           "lengths shown in red and redraw)");
    }
}

}  // namespace

RowALines row_A_lines(const ModelInputs& in) {
    const ProfileResults& r = in.results;
    const ConstRowView a = r.row(Row::A);
    const int last = in.A_bridles + 1;
    LineSet set;
    // Index of the first bridle's canopy end within the set.
    size_t first_bridle_end = 1;
    if (in.standard_bridling) {
        for (int k = 2; k <= last; ++k) {
            append(set, as_line_point(anchor_cm(r, at(a.brake_flag, k))));
            append(set, row_A_end(a, k));
        }
    } else {
        check_junctions_cover_row(a, Row::A, in.A_bridles);
        int k = 2;
        for (int m = 0; m < a.junctions; ++m) {
            const int f = at(a.brake_flag, k);
            if (at(a.junction_paired, m) == 1) {
                const auto junction = [&](int flag) {
                    return line_point_cm(0, flag * r.brake_anchor_y + at(a.junction_y, m),
                                         -(flag * r.brake_anchor_x + at(a.junction_x, m)));
                };
                append(set, as_line_point(anchor_cm(r, f)));
                append(set, junction(f));
                append(set, junction(f));
                if (k == 2) {
                    first_bridle_end = set.points.size();
                }
                append(set, row_A_end(a, k));
                ++k;
                const int f_next = at(a.brake_flag, k);
                append(set, junction(f_next));
                append(set, row_A_end(a, k));
                ++k;
            } else {
                append(set, as_line_point(anchor_cm(r, f)));
                append(set, row_A_end(a, k));
                ++k;
            }
        }
    }
    if (set.points.size() <= first_bridle_end) {
        throw ModelFailure("row A has no bridle line");
    }

    // The first bridle runs to the leading edge beside the panel's edge, inset by T.
    RowALines lines{set, set};
    const float nose_y = to_single(at(a.profile_y, 0) / 100.0);
    const float nose_z = to_single(-at(a.profile_x, 0) / 100.0);
    lines.left.points[first_bridle_end] = {to_single(-in.T / 100), nose_y, nose_z};
    lines.right.points[first_bridle_end] = {to_single(in.T / 100), nose_y, nose_z};
    return lines;
}

LineSet side_row_lines(const ModelInputs& in, Row row, std::span<const Point3> attach) {
    const ProfileResults& r = in.results;
    const ConstRowView view = r.row(row);
    const int bridles = row == Row::B ? in.B_bridles : in.C_bridles;
    const double primary = row == Row::B ? in.B_pri : in.C_pri;
    LineSet set;
    if (in.standard_bridling) {
        for (int i = 0; i < bridles; ++i) {
            append(set, as_line_point(anchor_cm(r, at(view.brake_flag, i + 1))));
            append(set, as_line_point(at(attach, i)));
        }
        return set;
    }
    check_junctions_cover_row(view, row, bridles);
    int i = 0;
    for (int m = 0; m < view.junctions; ++m) {
        const int f = at(view.brake_flag, i + 1);
        const Point3 anchor = anchor_cm(r, f);
        if (at(view.junction_paired, m) == 1) {
            // The primary runs from the anchor towards the middle of the two attachment points
            // and ends, at its own length, where the two bridles meet.
            const Point3& a = at(attach, i);
            const Point3& b = at(attach, i + 1);
            const Point3 middle{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
            const Point3 toward{middle.x - anchor.x, middle.y - anchor.y, middle.z - anchor.z};
            const double reach = distance(toward);
            const Point3 junction{anchor.x + checked_div(primary * toward.x, reach),
                                  anchor.y + checked_div(primary * toward.y, reach),
                                  anchor.z + checked_div(primary * toward.z, reach)};
            append(set, as_line_point(anchor));
            append(set, as_line_point(junction));
            append(set, as_line_point(junction));
            append(set, as_line_point(a));
            append(set, as_line_point(junction));
            append(set, as_line_point(b));
            i += 2;
        } else {
            append(set, as_line_point(anchor));
            append(set, as_line_point(at(attach, i)));
            i += 1;
        }
    }
    return set;
}

}  // namespace hxr4c

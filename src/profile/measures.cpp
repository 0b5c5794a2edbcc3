#include "profile/measures.h"

#include <algorithm>

#include "wing_model/checked_math.h"
#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

// The chord of a row's profile runs from point `first` to point `last`; `middle` is the point
// whose line gives the direction the chord's angle is measured from.
struct Chord {
    int first = 0;
    int last = 0;
    int middle = 0;
};

double chord_angle(const ConstRowView& row, const Chord& chord) {
    const PlanePoint M = profile_point(row, chord.middle);
    const PlanePoint p1 = profile_point(row, chord.first);
    const PlanePoint pn = profile_point(row, chord.last);
    const PlanePoint D{pn.x - p1.x, pn.y - p1.y};
    const double c = checked_div(D.y * -M.x + D.x * M.y, length(D) * length(M));
    return finite_or_fail((180 / kPi) * arc_cos(c));
}

// Each point between the chord's ends is measured along its own line down to the chord.
double chord_depth(const ProfileResults& r, const ConstRowView& row, const Chord& chord) {
    const PlanePoint p1 = profile_point(row, chord.first);
    const PlanePoint pn = profile_point(row, chord.last);
    double depth = 0;
    for (int k = chord.first + 1; k < chord.last; ++k) {
        const PlanePoint anchor = line_anchor(r, at(row.brake_flag, k));
        const PlanePoint pk = profile_point(row, k);
        const PlanePoint q =
            line_intersection(p1.x, p1.y, pn.x, pn.y, anchor.x, anchor.y, pk.x, pk.y);
        depth = std::max(depth, length({pk.x - q.x, pk.y - q.y}));
    }
    return checked_div(depth, length({pn.x - p1.x, pn.y - p1.y}));
}

// Row A's chord starts past the nose, at point 1.
Chord row_A_chord(int A_bridles) { return {1, A_bridles + 1, A_bridles / 2}; }
Chord row_C_chord(int C_bridles) { return {0, C_bridles, C_bridles / 2}; }

}  // namespace

double angle_of_attack(const ProfileResults& r, int A_bridles) {
    return chord_angle(r.row(Row::A), row_A_chord(A_bridles));
}

double thickness_ratio(const ProfileResults& r, int A_bridles) {
    return chord_depth(r, r.row(Row::A), row_A_chord(A_bridles));
}

double row_C_angle(const ProfileResults& r, int C_bridles) {
    return chord_angle(r.row(Row::C), row_C_chord(C_bridles));
}

double row_C_depth(const ProfileResults& r, int C_bridles) {
    return chord_depth(r, r.row(Row::C), row_C_chord(C_bridles));
}

std::string aoa_text(double degrees, DecimalMark mark) {
    return format_fixed(degrees, 1, mark.symbol()) + "°";
}

std::string thickness_text(double ratio, DecimalMark mark) {
    return format_fixed(ratio * 100, 1, mark.symbol()) + "%";
}

}  // namespace hxr4c

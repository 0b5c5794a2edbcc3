#pragma once
// The profiles a fit of the bridle lengths aims at: for rows B and C, the canopy each had in the
// last complete redraw in which none of its bridles was red, with what set its steps then. A
// redraw of a new count or spacing over the old lengths is no target: it is the kite the fit is
// for, so the old target stays until the row's lengths change too.

#include <array>
#include <optional>
#include <vector>

#include "profile/geometry.h"
#include "profile/profile_results.h"
#include "wing_model/kite.h"

namespace hxr4c {

struct RowTarget {
    std::vector<PlanePoint> points;  // the canopy points, 0 to the row's last
    double A = 0;                    // the master size it was drawn at
    int count = 0;
    double spacing = 0;
    std::vector<double> lengths;  // the standard lengths it hung from
    double aoa = 0;               // degrees
    double thickness = 0;         // a ratio
};

// Whether a row's bridles can be fitted: rows B and C, whose first point hangs from row A.
bool fits_rows(Row row);

// The row's spacing field as a number: B_B or C_C.
double row_spacing(const Kite& kite, Row row);

// Whether any bridle in use of the row was red in the last redraw.
bool has_red_bridle(const Kite& kite, Row row);

class ProfileTargets {
public:
    // After a redraw that ran to its end.
    void follow(const Kite& kite, const ProfileResults& results);
    // An imported kite starts with nothing to aim at.
    void forget() { rows_ = {}; }

    const std::optional<RowTarget>& target(Row row) const;
    // Whether the row's count or spacing differs from its target's, its spacing taken at the
    // kite's size now.
    bool steps_changed(const Kite& kite, Row row) const;
    // The target's points at the master size `A`.
    std::vector<PlanePoint> points_at(Row row, double A) const;

private:
    std::array<std::optional<RowTarget>, 2> rows_;  // B, C
};

}  // namespace hxr4c

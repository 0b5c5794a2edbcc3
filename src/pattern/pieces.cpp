#include "pattern/pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pattern/outline_offset.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_phrases.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

constexpr double kMmPerCm = 10;

Point2 along_from(Point2 start, Point2 direction, double distance) {
    return {start.x + direction.x * distance, start.y + direction.y * distance};
}

// The length of the panel's sides and of the wing's root: row A from the nose to its last point.
double row_A_length_mm(const CanopyRows& rows) {
    if (rows.A.empty()) {
        throw PatternFailure(pattern_phrase::kNoRowA);
    }
    return rows.A.back().from_nose_cm * kMmPerCm;
}

std::vector<Dart> darts_of(const CanopyPlanform& p, double width_mm, double length_mm,
                           double nose_mm) {
    if (p.K <= 0 || p.L <= 0 || p.M <= 0 || p.N < 0 || p.N > p.M) {
        throw PatternFailure(pattern_phrase::kDartSizes);
    }
    const int count = std::max(1, static_cast<int>(std::lround(p.B / p.L)));
    // The outer darts' openings must stay inside the panel, and neighbours apart.
    if (p.K >= p.L || p.B - (count - 1) * p.L <= p.K) {
        throw PatternFailure(pattern_phrase::kDartsOverlap);
    }
    if (p.M * kMmPerCm >= length_mm - nose_mm) {
        throw PatternFailure(pattern_phrase::kDartsTooLong);
    }
    const double half = p.K * kMmPerCm / 2;
    const double shoulder = (p.M - p.N) * kMmPerCm;
    const double point = p.M * kMmPerCm;
    std::vector<Dart> darts;
    for (int i = 0; i < count; ++i) {
        // Spaced L apart, the row centred on the panel: L/2 from each edge when they fill it.
        const double x = width_mm / 2 + (i - (count - 1) / 2.0) * p.L * kMmPerCm;
        darts.push_back(
            {{{x - half, 0}, {x - half, shoulder}, {x, point}, {x + half, shoulder}, {x + half, 0}},
             {x, point}});
    }
    return darts;
}

}  // namespace

Piece centre_panel_piece(const CanopyPlanform& p, const CanopyRows& rows) {
    const double length = row_A_length_mm(rows);
    const double width = p.B * kMmPerCm;
    if (width <= 0) {
        throw PatternFailure(pattern_phrase::kNoWidth);
    }
    Piece piece;
    piece.name = HXR4C_TRANSLATABLE("hxr4c::Pattern", "centre panel");
    piece.quantity = HXR4C_TRANSLATABLE("hxr4c::Pattern", "cut 1");
    // Counterclockwise from the trailing edge's left end.
    piece.sew = {{0, 0}, {width, 0}, {width, length}, {0, length}};
    piece.edge_kinds = {EdgeKind::hem, EdgeKind::seam, EdgeKind::leading_edge, EdgeKind::seam};
    const char* const side_seam = HXR4C_TRANSLATABLE("hxr4c::Pattern", "sew to side wing");
    piece.edge_names = {HXR4C_TRANSLATABLE("hxr4c::Pattern", "trailing edge"), side_seam,
                        HXR4C_TRANSLATABLE("hxr4c::Pattern", "nose edge"), side_seam};
    piece.nose_line_name = HXR4C_TRANSLATABLE("hxr4c::Pattern", "nose line");
    piece.dart_name = HXR4C_TRANSLATABLE("hxr4c::Pattern", "dart");
    const double inset = p.T * kMmPerCm;
    if (inset < 0 || 2 * inset >= width) {
        throw PatternFailure(pattern_phrase::kNoseTabOff);
    }
    for (const BridlePoint& bridle : rows.A) {
        const double y = length - bridle.from_nose_cm * kMmPerCm;
        if (&bridle == &rows.A.front()) {
            // Tied at the nose, not on the side seam: the solver holds canopy point 0 at this
            // line's length, and the seam's points 1 and 2 (H/2 and H down) are only where the
            // nose's half circle meets the profile. The seam keeps its notch at H to match the
            // wing's root.
            // Its cross's long stroke runs across the nose edge, as the side tabs' cross theirs.
            piece.tabs.push_back({bridle.line, bridle.brake, {inset, length}, {1, 0}, {0, -1}});
            piece.tabs.push_back(
                {bridle.line, bridle.brake, {width - inset, length}, {1, 0}, {0, -1}});
        } else {
            piece.tabs.push_back({bridle.line, bridle.brake, {0, y}, {0, -1}, {1, 0}});
            piece.tabs.push_back({bridle.line, bridle.brake, {width, y}, {0, -1}, {-1, 0}});
        }
        piece.notches.push_back({{0, y}, {-1, 0}, 0});
        piece.notches.push_back({{width, y}, {1, 0}, 0});
    }
    // The nose ends at the first A bridle: a line across the panel shows where.
    const double nose = rows.A.front().from_nose_cm * kMmPerCm;
    piece.guides.push_back({{0, length - nose}, {width, length - nose}});
    piece.darts = darts_of(p, width, length, nose);
    const double grain_x = p.B / p.L > 1.5 ? width / 2 + p.L * kMmPerCm / 2 : width / 2;
    piece.grain = {{grain_x, length * 0.3}, {grain_x, length * 0.6}};
    piece.label_at = {width * 0.08, length * 0.85};
    return piece;
}

Piece side_wing_piece(const CanopyPlanform& p, const CanopyRows& rows) {
    const double length = row_A_length_mm(rows);
    const Point2 nose{0, length};
    const Point2 row_B{trig::sin(kRowBAngleRad), -trig::cos(kRowBAngleRad)};
    const Point2 row_C{trig::sin(kRowCAngleRad), -trig::cos(kRowCAngleRad)};
    const Point2 tip = along_from(nose, row_B, p.F * kMmPerCm);
    const Point2 back{p.G * kMmPerCm, 0};
    Piece piece;
    piece.name = HXR4C_TRANSLATABLE("hxr4c::Pattern", "side wing");
    piece.quantity = HXR4C_TRANSLATABLE("hxr4c::Pattern", "cut 2, mirrored");
    piece.copies = 2;
    piece.sew = {{0, 0}, back, tip, nose};
    piece.edge_kinds = {EdgeKind::hem, EdgeKind::tip, EdgeKind::leading_edge, EdgeKind::seam};
    piece.edge_names = {HXR4C_TRANSLATABLE("hxr4c::Pattern", "trailing edge"),
                        HXR4C_TRANSLATABLE("hxr4c::Pattern", "tip"),
                        HXR4C_TRANSLATABLE("hxr4c::Pattern", "leading edge"),
                        HXR4C_TRANSLATABLE("hxr4c::Pattern", "root: sew to centre panel")};
    if (p.F <= 0 || p.G <= 0 || crosses_itself(piece.sew)) {
        throw PatternFailure(pattern_phrase::kWingCrosses);
    }
    for (const BridlePoint& bridle : rows.A) {
        piece.notches.push_back({{0, length - bridle.from_nose_cm * kMmPerCm}, {-1, 0}, 0});
    }
    for (const BridlePoint& bridle : rows.B) {
        if (bridle.from_nose_cm > p.F || bridle.from_nose_cm < 0) {
            throw PatternFailure(fill_phrase(pattern_phrase::kBeyondTip, {bridle.line}));
        }
        piece.tabs.push_back({bridle.line,
                              bridle.brake,
                              along_from(nose, row_B, bridle.from_nose_cm * kMmPerCm),
                              row_B,
                              {row_B.y, -row_B.x}});
    }
    for (const BridlePoint& bridle : rows.C) {
        const Point2 at = along_from(nose, row_C, bridle.from_nose_cm * kMmPerCm);
        if (!lies_inside(piece.sew, at, 0)) {
            throw PatternFailure(fill_phrase(pattern_phrase::kOutsideWing, {bridle.line}));
        }
        piece.tabs.push_back({bridle.line, bridle.brake, at, row_C, {row_C.y, -row_C.x}});
    }
    if (!rows.C.empty()) {
        piece.guides.push_back(
            {nose, along_from(nose, row_C, rows.C.back().from_nose_cm * kMmPerCm)});
    }
    // The grain runs with row A, in the wide part of the wing below row C.
    const double grain_x = std::min(p.G * kMmPerCm, tip.x) * 0.55;
    piece.grain = {{grain_x, length * 0.08}, {grain_x, length * 0.3}};
    piece.label_at = {std::min(p.G * kMmPerCm, tip.x) * 0.06, length * 0.78};
    return piece;
}

}  // namespace hxr4c

#include "pattern/canopy_pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pattern/canopy_rows.h"
#include "pattern/outline_offset.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_phrases.h"
#include "pattern/piece_geometry.h"
#include "pattern/pieces.h"
#include "pattern/text_placement.h"
#include "profile/plot.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"
#include "wing_model/phrase.h"
#include "wing_model/run_failure.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

// How far a ray from `from` inside an outline runs in `direction` before it meets the outline.
double reach(Point2 from, Point2 direction, const Outline& outline) {
    double nearest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point2 a = outline[i];
        const Point2 b = outline[(i + 1) % outline.size()];
        const Point2 edge{b.x - a.x, b.y - a.y};
        const double across = direction.x * edge.y - direction.y * edge.x;
        if (std::abs(across) < 1e-12) {
            continue;
        }
        const Point2 to_a{a.x - from.x, a.y - from.y};
        const double t = (to_a.x * edge.y - to_a.y * edge.x) / across;
        const double u = (to_a.x * direction.y - to_a.y * direction.x) / across;
        if (t > 0 && u >= 0 && u <= 1) {
            nearest = std::min(nearest, t);
        }
    }
    return nearest == std::numeric_limits<double>::max() ? 0 : nearest;
}

CanopyRows canopy_rows(const Kite& kite, const ProfileResults& results) {
    const CanopySteps steps = canopy_steps(canopy_dimensions(kite), kite.model);
    return {bridle_points(kite.model, steps, results, Row::A),
            bridle_points(kite.model, steps, results, Row::B),
            bridle_points(kite.model, steps, results, Row::C)};
}

CanopyPlanform canopy_planform(const Kite& kite) {
    CanopyPlanform p;
    p.B = kite.number(FieldName::B);
    p.F = kite.number(FieldName::F);
    p.G = kite.number(FieldName::G);
    p.K = kite.number(FieldName::K);
    p.L = kite.number(FieldName::L);
    p.M = kite.number(FieldName::M);
    p.N = kite.number(FieldName::N);
    p.T = kite.number(FieldName::T);
    return p;
}

}  // namespace

void lay_out(Pattern& pattern) {
    double x = kLayoutMarginMm;
    double height = 0;
    for (Piece& piece : pattern.pieces) {
        const Box box = box_of(piece.cut);
        shift(piece, {x - box.left, kLayoutMarginMm - box.bottom});
        x += box.right - box.left + kLayoutGapMm;
        height = std::max(height, box.top - box.bottom);
    }
    pattern.width_mm = x - kLayoutGapMm + kLayoutMarginMm;
    pattern.height_mm = height + 2 * kLayoutMarginMm;
}

Pattern canopy_pattern(const Kite& kite, const ProfileResults& results,
                       const CanopyAllowances& allowances, const Translate& translate) {
    const auto say = [&translate](const std::string& english) {
        return translated(translate, "hxr4c::Pattern", english.c_str());
    };
    // The pattern is the flat of the 3D model's canopy: a kite the model cannot be built for has
    // no pattern either.
    try {
        build_kite_world(read_model_inputs(kite, results));
    } catch (const ModelFailure& failure) {
        throw PatternFailure(fill_phrase(pattern_phrase::kNoModel, {failure.what()}));
    }
    Pattern pattern;
    pattern.kite_name = say(kKiteName);
    pattern.allowances = allowances;
    pattern.decimal_mark = kite.mark.symbol();
    try {
        pattern.master_size = "A = " + kite.format(kite.number(FieldName::A)) + " cm";
        const CanopyRows rows = canopy_rows(kite, results);
        const CanopyPlanform planform = canopy_planform(kite);
        pattern.pieces = {centre_panel_piece(planform, rows), side_wing_piece(planform, rows)};
    } catch (const RunFailure& failure) {
        throw PatternFailure(fill_phrase(pattern_phrase::kUnreadable, {failure.what()}));
    }
    for (Piece& piece : pattern.pieces) {
        try {
            piece.cut = cut_outline(piece.sew, piece.edge_kinds, allowances);
        } catch (const std::runtime_error&) {
            throw PatternFailure(fill_phrase(pattern_phrase::kNoCutLine, {piece.name}));
        }
        if (crosses_itself(piece.cut)) {
            throw PatternFailure(fill_phrase(pattern_phrase::kCutCrosses, {piece.name}));
        }
        for (Notch& notch : piece.notches) {
            // The seam's allowance, or more at a corner where the next edge's is carried past.
            notch.allowance_mm = reach(notch.at, notch.outward, piece.cut);
        }
        piece.label = {say(piece.name), pattern.kite_name, pattern.master_size,
                       say(piece.quantity)};
        piece.grain_word = say(HXR4C_TRANSLATABLE("hxr4c::Pattern", "grain"));
        piece.brake_word = say(HXR4C_TRANSLATABLE("hxr4c::Pattern", "brake"));
        for (std::string* name : {&piece.nose_line_name, &piece.dart_name}) {
            *name = name->empty() ? *name : say(*name);
        }
        for (std::string& name : piece.edge_names) {
            name = name.empty() ? name : say(name);
        }
        place_texts(piece);
    }
    lay_out(pattern);
    return pattern;
}

}  // namespace hxr4c

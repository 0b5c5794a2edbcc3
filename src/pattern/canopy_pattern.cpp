#include "pattern/canopy_pattern.h"

#include <algorithm>
#include <limits>

#include "pattern/canopy_rows.h"
#include "pattern/outline_offset.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_phrases.h"
#include "pattern/pieces.h"
#include "profile/plot.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"
#include "wing_model/phrase.h"
#include "wing_model/run_failure.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

struct Box {
    double min_x = std::numeric_limits<double>::max();
    double min_y = std::numeric_limits<double>::max();
    double max_x = std::numeric_limits<double>::lowest();
    double max_y = std::numeric_limits<double>::lowest();
};

Box box_of(const Outline& outline) {
    Box box;
    for (const Point2 p : outline) {
        box.min_x = std::min(box.min_x, p.x);
        box.min_y = std::min(box.min_y, p.y);
        box.max_x = std::max(box.max_x, p.x);
        box.max_y = std::max(box.max_y, p.y);
    }
    return box;
}

void shift(Point2& p, Point2 by) {
    p.x += by.x;
    p.y += by.y;
}

void shift(Piece& piece, Point2 by) {
    for (Outline* outline : {&piece.sew, &piece.cut}) {
        for (Point2& p : *outline) {
            shift(p, by);
        }
    }
    for (TabMark& tab : piece.tabs) {
        shift(tab.at, by);
    }
    for (Notch& notch : piece.notches) {
        shift(notch.at, by);
    }
    for (Dart& dart : piece.darts) {
        for (Point2& p : dart.sew_line) {
            shift(p, by);
        }
        shift(dart.point, by);
    }
    for (Segment& guide : piece.guides) {
        shift(guide.from, by);
        shift(guide.to, by);
    }
    shift(piece.grain.from, by);
    shift(piece.grain.to, by);
    shift(piece.label_at, by);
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
    return p;
}

}  // namespace

void lay_out(Pattern& pattern) {
    double x = kLayoutMarginMm;
    double height = 0;
    for (Piece& piece : pattern.pieces) {
        const Box box = box_of(piece.cut);
        shift(piece, {x - box.min_x, kLayoutMarginMm - box.min_y});
        x += box.max_x - box.min_x + kLayoutGapMm;
        height = std::max(height, box.max_y - box.min_y);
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
        piece.label = {say(piece.name), pattern.kite_name, pattern.master_size,
                       say(piece.quantity)};
        piece.grain_word = say(HXR4C_TRANSLATABLE("hxr4c::Pattern", "grain"));
        piece.brake_word = say(HXR4C_TRANSLATABLE("hxr4c::Pattern", "brake"));
    }
    lay_out(pattern);
    return pattern;
}

}  // namespace hxr4c

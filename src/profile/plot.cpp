#include "profile/plot.h"

#include "profile/brake_anchor.h"
#include "profile/cascade_lengths.h"
#include "profile/draw_profiles.h"
#include "profile/junctions.h"
#include "profile/measures.h"
#include "profile/row_geometry.h"
#include "profile/row_placement.h"
#include "profile/stop_phrases.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/phrase.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

// A failure that says, in a builder's words, which length of the kite could not be reached.
class RedrawStop : public RunFailure {
public:
    using RunFailure::RunFailure;
};

// Runs `phase`; a failure inside it ends the run with `words`.
template <typename Phase>
auto stop_saying(const std::string& words, Phase&& phase) {
    try {
        return phase();
    } catch (const RedrawStop&) {
        throw;
    } catch (const RunFailure&) {
        throw RedrawStop(words);
    }
}

std::string row_name(Row row) { return std::string(1, row_letter(row)); }

// In standard bridling each bridle's full length is what its field shows; cascade bridling uses
// the lengths last stored.
void refresh_standard_lengths(Kite& kite) {
    WingModel& m = kite.model;
    for (const Row row : kRows) {
        for (int i = 0; i < m.bridles(row); ++i) {
            at(m.length_std(row), i) = kite.number({length_field(row), i});
        }
    }
}

// A point's brake flag is 1 when the brake box of the bridle ending there is not cleared; the
// points before the first bridle carry none.
void read_brake_flags(const Kite& kite, Row row, std::span<std::int16_t> flags) {
    const int first = first_bridle_point(row);
    for (int k = 0; k < first; ++k) {
        flags[static_cast<size_t>(k)] = 0;
    }
    for (int k = first; k <= last_point(kite.model, row); ++k) {
        at(flags, k) = kite.form.check({brake_check(row), k - first}).value != 0 ? 1 : 0;
    }
}

// The handle's field and caption show while row A has a brake line. Without one, row B has none
// either: its brake boxes are cleared, each running its click handling.
void follow_row_A_brake(Kite& kite, bool braked) {
    if (!braked) {
        for (int i = 0; i < kite.model.B_bridles; ++i) {
            kite.set_check({CheckName::Check_brake_B, i}, 0);
        }
    }
    kite.form.field({FieldName::handle, 0}).visible = braked;
    kite.form.label({LabelName::handle_label}).visible = braked;
}

// A bridle field is black when its line reaches its point, red when it cannot.
void colour_bridles(Form& form, Row row, const RowWalk& walk) {
    for (int i = 0; i < walk.placed; ++i) {
        form.field({length_field(row), i}).color =
            walk.reached[static_cast<size_t>(i)] ? kBlack : kRed;
    }
}

// Hangs a row from its bridles, colours its bridle fields by what the walk found, and ends the
// run where the walk met a failure.
void hang_row(Kite& kite, ProfileResults& results, Row row, const CanopySteps& steps,
              const PointLengths& lengths) {
    const RowView view = results.row(row);
    const RowWalk walk = place_row({.first = first_bridle_point(row),
                                    .last = last_point(kite.model, row),
                                    .step = steps.row(row),
                                    .point_length = lengths.row(row),
                                    .brake_flag = view.brake_flag,
                                    .brake_anchor = results.brake_anchor()},
                                   view.profile_x, view.profile_y);
    colour_bridles(kite.form, row, walk);
    if (walk.failure) {
        // Row A's two nose points hang on the first bridle's line.
        const int first = first_bridle_point(row);
        throw RedrawStop(
            walk.failed_point < first
                ? fill_phrase(stop_phrase::kNose, {row_name(row) + "1"})
                : fill_phrase(stop_phrase::kCanopyPoint,
                              {row_name(row) + std::to_string(walk.failed_point - first + 1)}));
    }
}

// The solver's phases up to the three rows hung from their bridles, each applied as it is found.
PointLengths hang_rows(Kite& kite, ProfileResults& results) {
    if (kite.form.standard_bridling()) {
        refresh_standard_lengths(kite);
    }
    const PointLengths lengths = point_lengths(kite.model, kite.number(FieldName::T));
    const CanopySteps steps = canopy_steps(canopy_dimensions(kite), kite.model);

    read_brake_flags(kite, Row::A, results.A.brake_flag);
    const double R = lengths.A[5];  // the line of A4
    const BrakeSpan span = brake_span(steps.A, results.A.brake_flag, kite.model.A_bridles, R);
    const double offset = stop_saying(stop_phrase::kHandle, [&] {
        return span.braked() ? handle_offset(span, kite.number({FieldName::handle, 0}), R) : 0;
    });
    follow_row_A_brake(kite, span.braked());
    const PlanePoint anchor = brake_anchor(span, offset);
    results.brake_anchor_x = anchor.x;
    results.brake_anchor_y = anchor.y;

    hang_row(kite, results, Row::A, steps, lengths);
    for (const Row row : {Row::B, Row::C}) {
        read_brake_flags(kite, row, results.row(row).brake_flag);
        hang_row(kite, results, row, steps, lengths);
    }
    return lengths;
}

// What stops the line pass of a row, as a builder would look for it: a bridle shown red, whose
// line could not reach its point and leaves the profile bent where the pass then fails, else the
// row's primary.
std::string pairing_stop(const Kite& kite, Row row) {
    for (int i = 0; i < kite.model.bridles(row); ++i) {
        if (kite.form.field({length_field(row), i}).color == kRed) {
            return fill_phrase(stop_phrase::kCanopyPoint, {row_name(row) + std::to_string(i + 1)});
        }
    }
    return fill_phrase(stop_phrase::kPrimary, {row_name(row)});
}

// The line pass, rows C, B and A, each with its primary's length as its field shows it.
void pair_lines(const Kite& kite, ProfileResults& results, const PointLengths& lengths) {
    for (const Row row : {Row::C, Row::B, Row::A}) {
        stop_saying(pairing_stop(kite, row), [&] {
            find_junctions({.first = first_bridle_point(row),
                            .last = last_point(kite.model, row),
                            .primary = kite.number(primary_field(row)),
                            .point_length = lengths.row(row),
                            .length_std = kite.model.length_std(row),
                            .brake_anchor = results.brake_anchor()},
                           results.row(row));
        });
    }
}

// Cascade bridling shows each bridle's upper length in its field, the first A bridle's less T.
// Every A field is written, whatever the count; the writes run the fields' change handling.
void write_cascade_lengths(Kite& kite, const ProfileResults& r) {
    const WingModel& m = kite.model;
    for (int i = 0; i < m.C_bridles; ++i) {
        kite.write({FieldName::C_length, i}, kite.format(cascade_field_length(kite, r, Row::C, i)));
    }
    for (int i = 0; i < m.B_bridles; ++i) {
        kite.write({FieldName::B_length, i}, kite.format(cascade_field_length(kite, r, Row::B, i)));
    }
    for (int i = 0; i <= 11; ++i) {
        kite.write({FieldName::A_length, i}, kite.format(cascade_field_length(kite, r, Row::A, i)));
    }
}

void show_measures(Kite& kite, const ProfileResults& results) {
    const int nA = kite.model.A_bridles;
    kite.write(FieldName::AoA, aoa_text(angle_of_attack(results, nA), kite.mark));
    kite.write(FieldName::Thickness, thickness_text(thickness_ratio(results, nA), kite.mark));
}

}  // namespace

CanopyDimensions canopy_dimensions(const Kite& kite) {
    CanopyDimensions d;
    d.H = kite.number(FieldName::H);
    d.A_A = kite.number(FieldName::A_A);
    d.F = kite.number(FieldName::F);
    d.B_B = kite.number(FieldName::B_B);
    d.N = kite.number(FieldName::N);
    d.E = kite.number(FieldName::E);
    d.C_C = kite.number(FieldName::C_C);
    return d;
}

bool solve_and_draw(Kite& kite, ProfileResults& results, PlotSurface& surface) {
    std::string stop;
    return solve_and_draw(kite, results, surface, stop);
}

bool solve_and_draw(Kite& kite, ProfileResults& results, PlotSurface& surface, std::string& stop) {
    stop.clear();
    try {
        const PointLengths lengths = hang_rows(kite, results);
        pair_lines(kite, results, lengths);
        if (!kite.form.standard_bridling()) {
            stop_saying(stop_phrase::kCascade, [&] { write_cascade_lengths(kite, results); });
        }
        stop_saying(stop_phrase::kDrawing,
                    [&] { draw_profiles(kite.model, kite.form, results, surface); });
        stop_saying(stop_phrase::kMeasures, [&] { show_measures(kite, results); });
    } catch (const RedrawStop& words) {
        // The run ends here; what it already did stays.
        stop = words.what();
        return false;
    } catch (const RunFailure&) {
        stop = stop_phrase::kSolving;
        return false;
    }
    return true;
}

namespace {

// Takes every line and does nothing: the run is repeated only for what it says.
class NoSurface final : public PlotSurface {
public:
    void clear() override {}
    void set_scale(double /*left*/, double /*top*/, double /*right*/, double /*bottom*/) override {}
    void set_line_width(int /*pixels*/) override {}
    void line(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, Rgb /*color*/) override {}
};

}  // namespace

std::string redraw_stop_reason(const Kite& kite) {
    Kite copy = kite;
    ProfileResults results;
    NoSurface surface;
    std::string stop;
    solve_and_draw(copy, results, surface, stop);
    return stop;
}

}  // namespace hxr4c

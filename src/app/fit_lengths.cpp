// Edit > Fit lengths to the profile: a row's bridle lengths solved from the profile it had, so
// that a new count or spacing gives a kite that flies, not red fields.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/calculator.h"
#include "app/user_text.h"
#include "profile/fit_lengths.h"
#include "profile/plot.h"
#include "profile/row_geometry.h"
#include "wing_model/checked_index.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

// "C1–C8": the bridles of a row in use.
std::string bridle_span(const WingModel& model, Row row) {
    const std::string letter(1, row_letter(row));
    return letter + "1\u2013" + letter + std::to_string(model.bridles(row));
}

std::string bridle_name(Row row, int i) {
    return std::string(1, row_letter(row)) + std::to_string(i + 1);
}

struct Fitted {
    Row row;
    std::vector<double> lengths;
};

// What to tell the builder of a row the profile gives no place to; empty when the fit found one.
std::string fit_problem_text(Platform& platform, Row row, const RowFit& fit) {
    const std::string name(1, row_letter(row));
    if (fit.problem == FitProblem::too_short) {
        return user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The profile row %1 had is too short for its new steps: "
                               "it ends before %2. Nothing was changed."),
            {name, bridle_name(row, fit.bridle)});
    }
    if (fit.problem == FitProblem::unreached) {
        return user_text(platform,
                         HXR4C_TRANSLATABLE("hxr4c::Message",
                                            "No length of %1 reaches its point on the profile row "
                                            "%2 had. Nothing was changed."),
                         {bridle_name(row, fit.bridle), name});
    }
    return {};
}

// Stores the fitted lengths as the rows' full lengths, which cascade bridling solves from, and in
// standard bridling types them into the fields; the largest change.
double store_lengths(Kite& kite, const std::vector<Fitted>& fitted) {
    double largest_change = 0;
    const bool standard = kite.form.standard_bridling();
    for (const auto& [row, lengths] : fitted) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            double& stored = at(kite.model.length_std(row), static_cast<int>(i));
            largest_change = std::max(largest_change, std::abs(lengths[i] - stored));
            if (standard) {
                // As if typed: the field's change handling keeps its reference length.
                kite.write({length_field(row), static_cast<int>(i)}, kite.format(lengths[i]));
            }
            // Cascade bridling's fields show the secondaries, solved from the stored lengths.
            stored = lengths[i];
        }
    }
    return largest_change;
}

// The largest distance of the fitted rows' profiles, as the last redraw hung them, from the
// profiles they aimed at.
double gap_from_targets(const ProfileResults& results, const WingModel& model,
                        const std::vector<Fitted>& fitted,
                        const std::vector<std::vector<PlanePoint>>& aimed_at) {
    double gap = 0;
    for (size_t r = 0; r < fitted.size(); ++r) {
        const Row row = fitted[r].row;
        const ConstRowView view = results.row(row);
        std::vector<PlanePoint> now;
        for (int k = 0; k <= last_point(model, row); ++k) {
            now.push_back(profile_point(view, k));
        }
        gap = std::max(gap, largest_gap(now, aimed_at[r]));
    }
    return gap;
}

}  // namespace

std::string Calculator::fit_lengths(const std::vector<Row>& rows) {
    leave_pending_field();
    record_step();
    last_fit_status_.clear();
    if (!rows.empty()) {
        return fit_rows(rows);
    }
    std::vector<Row> chosen;
    for (const Row row : {Row::B, Row::C}) {
        if (targets_.steps_changed(kite_, row) || has_red_bridle(kite_, row)) {
            chosen.push_back(row);
        }
    }
    if (chosen.empty()) {
        platform_.message(user_text(
            platform_, HXR4C_TRANSLATABLE("hxr4c::Message",
                                          "No row has a new count, a new spacing or a red "
                                          "length: there is nothing to fit.")));
        return {};
    }
    return fit_rows(chosen);
}

namespace {

std::string no_target_text(Platform& platform, const std::string& row) {
    return user_text(platform,
                     HXR4C_TRANSLATABLE("hxr4c::Message",
                                        "Row %1 has had no redraw without a red length since "
                                        "start-up or import: there is no profile to fit its "
                                        "lengths to. Nothing was changed."),
                     {row});
}

}  // namespace

std::string Calculator::fit_rows(const std::vector<Row>& rows) {
    last_fit_status_.clear();
    // Every fit reads the rows as a redraw of the kite as it stands hangs them.
    plot_Click();
    std::vector<Fitted> fitted;
    std::vector<std::vector<PlanePoint>> aimed_at;
    try {
        const CanopySteps steps = canopy_steps(canopy_dimensions(kite_), kite_.model);
        const double A = kite_.number(FieldName::A);
        for (const Row row : rows) {
            const std::string name(1, row_letter(row));
            if (!fits_rows(row) || !targets_.target(row)) {
                platform_.message(no_target_text(platform_, name));
                return {};
            }
            std::vector<PlanePoint> target = targets_.points_at(row, A);
            const ConstRowView view = std::as_const(results_).row(row);
            const RowFit fit = fit_row({.first = first_bridle_point(row),
                                        .last = last_point(kite_.model, row),
                                        .step = steps.row(row),
                                        .brake_flag = view.brake_flag,
                                        .brake_anchor = results_.brake_anchor(),
                                        .start = profile_point(view, 0)},
                                       target);
            if (const std::string problem = fit_problem_text(platform_, row, fit);
                !problem.empty()) {
                platform_.message(problem);
                return {};
            }
            fitted.push_back({row, fit.lengths});
            aimed_at.push_back(std::move(target));
        }
    } catch (const RunFailure&) {
        platform_.message(
            user_text(platform_, HXR4C_TRANSLATABLE("hxr4c::Message",
                                                    "The profiles cannot be worked out from these "
                                                    "lengths, so no lengths were fitted.")));
        return {};
    }

    const double largest_change = store_lengths(kite_, fitted);
    plot_Click();

    last_fit_gap_ = gap_from_targets(std::as_const(results_), kite_.model, fitted, aimed_at);
    std::string spans;
    for (const Fitted& row : fitted) {
        spans += (spans.empty() ? "" : ", ") + bridle_span(kite_.model, row.row);
    }
    record_step();
    fit_shown_.clear();
    for (size_t r = 0; r < fitted.size(); ++r) {
        fit_shown_.push_back({fitted[r].row, std::move(aimed_at[r])});
    }
    last_fit_status_ = user_text(
        platform_, HXR4C_TRANSLATABLE("hxr4c::Message", "%1 fitted, largest change %2 cm"),
        {spans, kite_.format(largest_change)});
    return last_fit_status_;
}

}  // namespace hxr4c

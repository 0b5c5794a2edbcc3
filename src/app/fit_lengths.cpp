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

}  // namespace

std::string Calculator::fit_lengths(const std::vector<Row>& rows) {
    leave_pending_field();
    record_step();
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

std::string Calculator::fit_rows(const std::vector<Row>& rows) {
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
                platform_.message(user_text(
                    platform_,
                    HXR4C_TRANSLATABLE("hxr4c::Message",
                                       "Row %1 has had no redraw without a red length since "
                                       "start-up or import: there is no profile to fit its "
                                       "lengths to. Nothing was changed."),
                    {name}));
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
            if (fit.problem == FitProblem::too_short) {
                platform_.message(user_text(
                    platform_,
                    HXR4C_TRANSLATABLE("hxr4c::Message",
                                       "The profile row %1 had is too short for its new steps: "
                                       "it ends before %2. Nothing was changed."),
                    {name, bridle_name(row, fit.bridle)}));
                return {};
            }
            if (fit.problem == FitProblem::unreached) {
                platform_.message(user_text(
                    platform_,
                    HXR4C_TRANSLATABLE("hxr4c::Message",
                                       "No length of %1 reaches its point on the profile row "
                                       "%2 had. Nothing was changed."),
                    {bridle_name(row, fit.bridle), name}));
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

    double largest_change = 0;
    const bool standard = kite_.form.standard_bridling();
    for (const auto& [row, lengths] : fitted) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            double& stored = at(kite_.model.length_std(row), static_cast<int>(i));
            largest_change = std::max(largest_change, std::abs(lengths[i] - stored));
            if (standard) {
                // As if typed: the field's change handling keeps its reference length.
                kite_.write({length_field(row), static_cast<int>(i)}, kite_.format(lengths[i]));
            }
            // Cascade bridling solves from the stored full lengths; its fields show secondaries.
            stored = lengths[i];
        }
    }
    plot_Click();

    last_fit_gap_ = 0;
    std::string spans;
    for (size_t r = 0; r < fitted.size(); ++r) {
        const Row row = fitted[r].row;
        const ConstRowView view = std::as_const(results_).row(row);
        std::vector<PlanePoint> now;
        for (int k = 0; k <= last_point(kite_.model, row); ++k) {
            now.push_back(profile_point(view, k));
        }
        last_fit_gap_ = std::max(last_fit_gap_, largest_gap(now, aimed_at[r]));
        spans += (spans.empty() ? "" : ", ") + bridle_span(kite_.model, row);
    }
    record_step();
    fit_shown_ = std::move(aimed_at);
    return user_text(platform_,
                     HXR4C_TRANSLATABLE("hxr4c::Message", "%1 fitted, largest change %2 cm"),
                     {spans, kite_.format(largest_change)});
}

}  // namespace hxr4c

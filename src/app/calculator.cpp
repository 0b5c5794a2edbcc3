#include "app/calculator.h"

#include <array>
#include <utility>

#include "app/bridle_counts.h"
#include "profile/plot.h"
#include "profile/stop_phrases.h"
#include "wing_model/design_form.h"
#include "wing_model/field_commits.h"
#include "wing_model/key_filter.h"
#include "wing_model/run_failure.h"
#include "wing_model/scaling.h"
#include "wing_model/spacing_modes.h"
#include "wing_model/startup.h"

namespace hxr4c {

namespace {

// Runs one event handler. A run-time failure ends that handler silently, keeping what it did;
// the handler that wrote the field or box goes on.
template <typename Handler>
void run_handler(Handler&& handler) {
    try {
        handler();
    } catch (const RunFailure&) {
    }
}

std::optional<Row> bridle_row(FieldName name) {
    switch (name) {
        case FieldName::A_length: return Row::A;
        case FieldName::B_length: return Row::B;
        case FieldName::C_length: return Row::C;
        default: return std::nullopt;
    }
}

std::optional<Row> primary_row(FieldName name) {
    switch (name) {
        case FieldName::A_pri: return Row::A;
        case FieldName::B_pri: return Row::B;
        case FieldName::C_pri: return Row::C;
        default: return std::nullopt;
    }
}

}  // namespace

Calculator::Calculator(Platform& platform, DecimalMark mark, std::string program_folder)
    : platform_(platform), program_folder_(std::move(program_folder)) {
    kite_.mark = mark;
    kite_.form = design_form(mark);
    kite_.events = this;
}

void Calculator::start() {
    run_handler([&] { Form_Load(kite_, program_folder_); });
    plot_Click();
    history_.start(live());
    before_changes_ = history_.current();
}

bool Calculator::is_editable(FieldId id) {
    switch (id.name) {
        case FieldName::A:
        case FieldName::A_length:
        case FieldName::B_length:
        case FieldName::C_length:
        case FieldName::A_pri:
        case FieldName::B_pri:
        case FieldName::C_pri:
        case FieldName::handle:
        case FieldName::B_B:
        case FieldName::C_C: return true;
        default: return false;
    }
}

bool Calculator::edit(FieldId id, const std::string& text) {
    leave_other_field(id);
    const TextField& field = kite_.form.field(id);
    if (!is_editable(id) || !field.enabled || !field.visible) {
        return false;
    }
    kite_.write(id, text);
    typing_ = TypedText{id, text};
    return true;
}

const std::string& Calculator::shown_text(FieldId id) const {
    return typing_ && typing_->id == id ? typing_->text : kite_.form.field(id).text;
}

bool Calculator::paste(FieldId id, const std::string& text) {
    return edit(id, is_typed_number(text, kite_.mark.symbol()) ? text : std::string());
}

KeyOutcome Calculator::key_press(FieldId id, int& key, Caret caret) {
    if (!is_editable(id)) {
        return KeyOutcome::refuse;
    }
    const KeyOutcome outcome = filter_key(shown_text(id), caret, key, kite_.mark.symbol());
    if (outcome == KeyOutcome::refuse) {
        platform_.beep();
    }
    return outcome;
}

void Calculator::leave(FieldId id) {
    leave_other_field(id);
    typing_.reset();
    validate(id);
    lost_focus(id);
    record_step();
}

void Calculator::validate(FieldId id) {
    if (bridle_row(id.name)) {
        // A bridle's length reaches the profile when its field is left.
        plot_Click();
    } else {
        commit_on_leaving(id);
    }
}

// A and the spacings commit on both events of leaving, so leaving runs their commit twice.
void Calculator::lost_focus(FieldId id) { commit_on_leaving(id); }

void Calculator::commit_on_leaving(FieldId id) {
    run_handler([&] {
        if (id.name == FieldName::A) {
            rescale_from_A(kite_);
        } else if (id.name == FieldName::B_B) {
            commit_spacing_B(kite_);
        } else if (id.name == FieldName::C_C) {
            commit_spacing_C(kite_);
        }
    });
}

void Calculator::field_changed(FieldId id) {
    run_handler([&] {
        if (const auto row = bridle_row(id.name)) {
            commit_bridle_length(kite_, *row, id.index);
        } else if (const auto prow = primary_row(id.name)) {
            commit_primary(kite_, *prow);
        } else if (id.name == FieldName::handle) {
            commit_handle(kite_, id.index);
        }
    });
}

bool Calculator::click(CheckId id) {
    const CheckBox& box = kite_.form.check(id);
    if (!box.enabled || !box.visible) {
        return false;
    }
    kite_.set_check(id, box.value == 0 ? 1 : 0);
    record_step();
    return true;
}

void Calculator::check_clicked(CheckId) {
    // Every check box of the window, brake or show, redraws on its click.
    plot_Click();
}

bool Calculator::click_option(int entry) {
    if (entry < 0 || entry > 1) {
        return false;
    }
    kite_.form.bridling_Option = {entry == 0, entry == 1};
    run_handler([&] { set_bridling_mode(kite_); });
    record_step();
    return true;
}

bool Calculator::bridle_counts_ok(std::string_view c_bridles, std::string_view b_bridles,
                                  bool keep_profile) {
    if (!is_c_bridles_item(c_bridles) || !is_b_bridles_item(b_bridles)) {
        return false;
    }
    const std::optional<CalculatorState> before =
        keep_profile ? std::optional<CalculatorState>(state()) : std::nullopt;
    // What OK changes of a row: its count, or the spacing it writes for it.
    const auto steps_now = [this](Row row) {
        return std::pair(kite_.model.bridles(row),
                         kite_.form.field({row == Row::B ? FieldName::B_B : FieldName::C_C}).text);
    };
    const std::array steps_before{steps_now(Row::B), steps_now(Row::C)};
    run_handler([&] { apply_bridle_counts(kite_, c_bridles, b_bridles); });
    // Every output after OK (the pattern's tabs and brake marks, the cutting list, the 3D model,
    // the measured lines) reads the solver's results row by row: they must be the new counts'.
    plot_Click();
    if (keep_profile) {
        last_fit_status_.clear();
        std::vector<Row> changed;
        for (const Row row : {Row::B, Row::C}) {
            // A row OK changes with nothing to aim at is fitted too: the fit says why it cannot.
            if (steps_now(row) != steps_before[row == Row::B ? 0 : 1] ||
                targets_.steps_changed(kite_, row)) {
                changed.push_back(row);
            }
        }
        if (!changed.empty() && fit_rows(changed).empty()) {
            // Counts asked for with their profile kept are not applied without it: the message
            // said why, and the builder may untick the box and take the lengths as they are.
            restore(*before);
        }
    }
    record_step();
    return true;
}

void Calculator::plot_Click() {
    if (plotting_) {
        return;
    }
    plotting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{plotting_};
    // A redraw of the kite as the last step left it (a repaint, a second click on the drawing)
    // belongs to that step: Undo comes back to what the user
    // saw after it.
    const bool in_step = history_.holds(live());
    run_complete_ = solve_and_draw(kite_, results_, picture_);
    if (run_complete_) {
        run_handler([&] { targets_.follow(kite_, results_); });
    }
    if (in_step) {
        amend_step();
    }
}

LiveState Calculator::live() const {
    return {kite_.model, kite_.form, results_, picture_, run_complete_};
}

bool Calculator::still_typing() {
    if (!typing_) {
        return false;
    }
    // The window moves the focus out of a field the change just made hides or disables, which
    // leaves it: so does the calculator, for every caller.
    const FieldId id = typing_->id;
    const TextField& field = kite_.form.field(id);
    if (!field.enabled || !field.visible) {
        leave(id);
        return false;
    }
    return true;
}

void Calculator::record_step() {
    // A field typed into and not yet left may hold anything (an emptied field, a lone minus sign,
    // an A that F does not show yet). The step is recorded when the field is left, with the
    // field's committed text, so that no state Undo or Redo comes back to shows half a typing.
    if (!still_typing()) {
        if (!fit_shown_.empty() &&
            (*history_.current().model != kite_.model || *history_.current().results != results_)) {
            // A change of the kite: what the last fit aimed at is no longer shown. A row shown or
            // hidden changes neither, and keeps it.
            fit_shown_.clear();
        }
        history_.record(live());
    }
}

void Calculator::amend_step() {
    if (!still_typing()) {
        history_.amend(live());
    }
}

void Calculator::leave_other_field(FieldId id) {
    // The focus is in one field at a time: an edit or a leaving of another field means the one
    // still marked as typed in was left, whether or not the toolkit said so (a window that loses
    // the focus and gets it back elsewhere tells the field nothing).
    if (typing_ && typing_->id != id) {
        leave(typing_->id);
    }
}

void Calculator::leave_pending_field() {
    if (still_typing()) {
        leave(typing_->id);
    }
}

CalculatorState Calculator::state() const {
    CalculatorState state = CalculatorState::of(live());
    state.measured = measured_lengths_;
    return state;
}

void Calculator::restore(const CalculatorState& state) {
    kite_.model = *state.model;
    kite_.form = *state.form;
    results_ = *state.results;
    picture_ = *state.picture;
    run_complete_ = state.run_complete;
}

void Calculator::take_over(const CalculatorState& state) {
    typing_.reset();
    targets_.forget();
    fit_shown_.clear();
    restore(state);
    history_.start(state);
    before_changes_ = history_.current();
}

bool Calculator::can_undo() const { return history_.can_undo() || !history_.holds(live()); }

bool Calculator::can_redo() const { return history_.can_redo() && history_.holds(live()); }

bool Calculator::undo() {
    leave_pending_field();
    record_step();
    const CalculatorState* earlier = history_.undo();
    if (earlier == nullptr) {
        return false;
    }
    // The kite stepped to did not come from the last fit.
    fit_shown_.clear();
    restore(*earlier);
    return true;
}

bool Calculator::redo() {
    leave_pending_field();
    record_step();
    const CalculatorState* later = history_.redo();
    if (later == nullptr) {
        return false;
    }
    // The kite stepped to did not come from the last fit.
    fit_shown_.clear();
    restore(*later);
    return true;
}

std::string Calculator::stop_reason() const {
    if (run_complete_) {
        return {};
    }
    // Worked out again from the kite as it stands, so that a kite brought back by undo or from
    // a kept session says it too.
    std::string reason = redraw_stop_reason(kite_);
    return reason.empty() ? stop_phrase::kSolving : reason;
}

}  // namespace hxr4c

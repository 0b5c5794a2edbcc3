// Bringing a kept kite back: the state file the batch tool writes and the window keeps, read and
// shown exactly as it was written.

#include "app/calculator.h"
#include "app/state_file.h"
#include "app/user_text.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

void Calculator::bring_back(const CalculatorState& state) {
    // A field typed into and not yet left is a step of its own before the kept kite.
    leave_pending_field();
    record_step();
    CalculatorState kept = state;
    if (kept.model->help_file != kite_.model.help_file) {
        WingModel model = *kept.model;
        model.help_file = kite_.model.help_file;
        kept.model = std::make_shared<const WingModel>(std::move(model));
    }
    restore(kept);
    // The kept kite's rows aim at the profiles of its own last redraw, not at this kite's.
    targets_.forget();
    fit_shown_.clear();
    if (run_complete_) {
        try {
            targets_.follow(kite_, results_);
        } catch (const RunFailure&) {
        }
    }
    // The measured lengths come back with the kite they were measured on.
    measured_lengths_ = state.measured;
    record_step();
    before_changes_ = history_.current();
    // As typed before the session ended: leaving the field takes it, a step of its own.
    if (state.typing) {
        edit(state.typing->id, state.typing->text);
    }
}

bool Calculator::restore_file(const std::string& path) {
    std::string bytes;
    if (const FileError error = platform_.read_file(path, bytes)) {
        platform_.message(user_text(
            platform_,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The kept kite %1 could not be read: %2"),
            {path, *error}));
        return false;
    }
    auto read = read_state_text(bytes, kite_.mark);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        platform_.message(user_text(
            platform_,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The kept kite %1 was not restored: %2."),
            {path, *reason}));
        return false;
    }
    bring_back(std::get<CalculatorState>(read));
    return true;
}

}  // namespace hxr4c

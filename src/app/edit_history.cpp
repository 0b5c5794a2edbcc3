#include "app/edit_history.h"

#include <utility>

namespace hxr4c {

void EditHistory::start(const LiveState& live) { start(CalculatorState::of(live)); }

void EditHistory::start(CalculatorState state) {
    states_.clear();
    states_.push_back(std::move(state));
    cursor_ = 0;
}

bool EditHistory::holds(const LiveState& live) const {
    return !states_.empty() && states_[cursor_].holds(live);
}

bool EditHistory::record(const LiveState& live) {
    if (states_.empty()) {
        start(live);
        return false;
    }
    if (holds(live)) {
        return false;
    }
    CalculatorState next = CalculatorState::of(live, &states_[cursor_]);
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1, states_.end());
    states_.push_back(std::move(next));
    if (states_.size() > steps_ + 1) {
        states_.pop_front();
    }
    cursor_ = states_.size() - 1;
    return true;
}

void EditHistory::amend(const LiveState& live) {
    if (states_.empty()) {
        start(live);
        return;
    }
    states_[cursor_] = CalculatorState::of(live, &states_[cursor_]);
}

const CalculatorState* EditHistory::undo() {
    if (!can_undo()) {
        return nullptr;
    }
    return &states_[--cursor_];
}

const CalculatorState* EditHistory::redo() {
    if (!can_redo()) {
        return nullptr;
    }
    return &states_[++cursor_];
}

}  // namespace hxr4c

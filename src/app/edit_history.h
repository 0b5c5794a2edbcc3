#pragma once
// The user's steps through the kite, for Edit > Undo and Edit > Redo: the state after start-up
// (or after the kite was taken over from elsewhere) and the state after each change since, with a
// cursor on the state the calculator shows. The oldest steps go when the history is full.

#include <cstddef>
#include <deque>

#include "app/calculator_state.h"

namespace hxr4c {

class EditHistory {
public:
    // Steps kept beyond the first state.
    static constexpr std::size_t kSteps = 256;

    explicit EditHistory(std::size_t steps = kSteps) : steps_(steps) {}

    // Forgets every step: `live` is the state nothing can be undone from.
    void start(const LiveState& live);
    // The same from a recorded state, whose parts the history shares rather than copies.
    void start(CalculatorState state);

    // Whether `live` is the state under the cursor.
    bool holds(const LiveState& live) const;

    // Records `live` as a new step when it differs from the state under the cursor, dropping the
    // steps that could be redone. Returns whether a step was added.
    bool record(const LiveState& live);

    // Puts `live` in place of the state under the cursor, without a step of its own.
    void amend(const LiveState& live);

    bool can_undo() const { return cursor_ > 0; }
    bool can_redo() const { return cursor_ + 1 < states_.size(); }

    // Moves the cursor one step back or forward; the state to show, or nullptr at either end.
    const CalculatorState* undo();
    const CalculatorState* redo();

    std::size_t size() const { return states_.size(); }

    // The state under the cursor; the history has been started.
    const CalculatorState& current() const { return states_[cursor_]; }

private:
    std::size_t steps_;
    std::deque<CalculatorState> states_;
    std::size_t cursor_ = 0;
};

}  // namespace hxr4c

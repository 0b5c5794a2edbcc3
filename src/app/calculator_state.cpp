#include "app/calculator_state.h"

namespace hxr4c {

namespace {

// The base's part when it equals the live one, else a copy of the live one.
template <typename T>
std::shared_ptr<const T> share(const T& live, const std::shared_ptr<const T>* base) {
    if (base != nullptr && *base && **base == live) {
        return *base;
    }
    return std::make_shared<const T>(live);
}

}  // namespace

CalculatorState CalculatorState::of(const LiveState& live, const CalculatorState* base) {
    return {share(live.model, base ? &base->model : nullptr),
            share(live.form, base ? &base->form : nullptr),
            share(live.results, base ? &base->results : nullptr),
            share(live.picture, base ? &base->picture : nullptr),
            live.run_complete,
            {},
            std::nullopt};
}

bool CalculatorState::holds(const LiveState& live) const {
    return run_complete == live.run_complete && *model == live.model && *form == live.form &&
           *results == live.results && *picture == live.picture;
}

}  // namespace hxr4c

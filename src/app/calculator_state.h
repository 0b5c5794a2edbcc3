#pragma once
// Everything a calculator keeps that the user's changes reach: the kite's numbers, every control of
// the form, the last solver results, the picture of the last redraw and whether that redraw ran
// to its end. Each part is shared, read-only, between the states that hold it unchanged, so that
// a long history of small edits costs little memory.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "profile/display_list.h"
#include "profile/profile_results.h"
#include "wing_model/form.h"
#include "wing_model/wing_model.h"

namespace hxr4c {

// The live parts of a calculator, read where they are.
struct LiveState {
    const WingModel& model;
    const Form& form;
    const ProfileResults& results;
    const DisplayList& picture;
    bool run_complete;
};

// A field typed into and not yet left, with its text exactly as typed.
struct TypedText {
    FieldId id;
    std::string text;
    friend bool operator==(const TypedText&, const TypedText&) = default;
};

struct CalculatorState {
    std::shared_ptr<const WingModel> model;
    std::shared_ptr<const Form> form;
    std::shared_ptr<const ProfileResults> results;
    std::shared_ptr<const DisplayList> picture;
    bool run_complete = true;
    // The lengths measured on the built kite (cm by line name), kept with it between sessions.
    // They are no step of the kite's history: neither `holds` nor == looks at them.
    std::map<std::string, double> measured;
    // The field being typed into as the state was kept, so that a session ended by a kill gives
    // the typing back. Neither a step: `holds` and == leave it out too.
    std::optional<TypedText> typing;

    // A state of `live`, sharing with `base` each part that has not changed since.
    static CalculatorState of(const LiveState& live, const CalculatorState* base = nullptr);

    // Whether `live` holds exactly this state.
    bool holds(const LiveState& live) const;

    // The same values in every part, shared or not.
    friend bool operator==(const CalculatorState& a, const CalculatorState& b) {
        return a.holds({*b.model, *b.form, *b.results, *b.picture, b.run_complete});
    }
};

}  // namespace hxr4c

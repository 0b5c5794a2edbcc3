#pragma once

#include <nlohmann/json.hpp>

#include "wing_model/form.h"

namespace hxr4c {

// The whole control state of the main window: caption, every field, check box, the option pair,
// the labels and the extra_dart picture, each entry of an array named with brackets.
nlohmann::json form_state_json(const Form& form);

}  // namespace hxr4c

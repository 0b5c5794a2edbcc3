#pragma once

#include "wing_model/form.h"

namespace hxr4c {

inline constexpr const char* kWindowCaption =
    "Kestrin Para Wing (model 4C) cascade bridling calculator";

// The main window as it is laid out before start-up runs: captions, start states and the texts
// the fields hold at design time (start-up overwrites every visible one). `mark` is the machine's
// decimal mark, used for the design lengths.
Form design_form(char mark);

}  // namespace hxr4c

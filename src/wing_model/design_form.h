#pragma once

#include "wing_model/decimal_mark.h"
#include "wing_model/form.h"
#include "wing_model/translatable.h"

namespace hxr4c {

inline constexpr const char* kWindowCaption =
    HXR4C_TRANSLATABLE("hxr4c::Form", "Kestrin Para Wing (model 4C) cascade bridling calculator");

// The main window as it is laid out before start-up runs: captions, start states and the texts
// the fields hold at design time (start-up overwrites every visible one), the design lengths
// written with the machine's decimal mark.
Form design_form(DecimalMark mark);

}  // namespace hxr4c

#pragma once
// What the window shows of each bridle row: which of its bridles can carry a brake line, and that
// only the bridles in use are shown.

#include "wing_model/controls.h"
#include "wing_model/form.h"

namespace hxr4c {

// Only a row's outer bridles can carry a brake line: entries 6 to 11 of row A, and from entry 4
// on in rows B and C. The boxes before it stay disabled.
int first_brake_entry(Row row);

// Shows a row's length fields and brake boxes 0 .. count-1 and hides the rest.
void show_bridles_in_use(Form& form, Row row, int count);

}  // namespace hxr4c

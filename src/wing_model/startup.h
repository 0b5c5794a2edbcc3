#pragma once

#include <string>

#include "wing_model/kite.h"

namespace hxr4c {

// Start-up of the main window: fills WingModel with the built-in kite and writes every field.
// Writes run the fields' change handling as they happen. `program_folder` locates the help page.
void Form_Load(Kite& kite, const std::string& program_folder);

}  // namespace hxr4c

#pragma once
// The actions that change the kite as the window's controls do: clicks, fields, the Bridles
// dialog, undo and redo.

#include <string>

#include "cli/session.h"

namespace hxr4c {

ParsedStep click_action(const std::string& name);
ParsedStep set_action(const std::string& assignment);
ParsedStep type_action(const std::string& assignment);
ParsedStep bridles_action(const std::string& counts);
ParsedStep fit_action(const std::string& rows);
ParsedStep undo_action(const std::string& none);
ParsedStep redo_action(const std::string& none);

}  // namespace hxr4c

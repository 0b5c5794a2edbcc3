#pragma once
// The actions that write or read the kite's files: its state, the dimension file and its 3D
// models. Each runs as if its path had been chosen in the file dialog; a file that cannot be
// written or read ends the tool after the command's message.

#include <string>

#include "cli/session.h"

namespace hxr4c {

ParsedStep state_action(const std::string& path);
ParsedStep restore_action(const std::string& path);
ParsedStep export_action(const std::string& path);
ParsedStep import_action(const std::string& path);
ParsedStep vrml_action(const std::string& path);
ParsedStep gltf_action(const std::string& path);
ParsedStep obj_action(const std::string& path);

}  // namespace hxr4c

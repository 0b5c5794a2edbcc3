#pragma once
// The workshop: sizing for a surface, the profile picture, the cutting list and its line ends,
// the check of the lines measured on the built kite, the canopy pattern and its layout on the
// fabric's roll.

#include <string>

#include "cli/session.h"

namespace hxr4c {

ParsedStep surface_action(const std::string& surface);
ParsedStep plot_action(const std::string& path);
ParsedStep cutting_list_action(const std::string& path);
ParsedStep line_ends_action(const std::string& path);
ParsedStep measured_action(const std::string& path);
ParsedStep materials_action(const std::string& path);
ParsedStep loads_action(const std::string& path);
ParsedStep pattern_action(const std::string& path);
ParsedStep paper_action(const std::string& name);
ParsedStep split_for_roll_action(const std::string& choice);
ParsedStep fabric_layout_action(const std::string& path);
ParsedStep buying_list_action(const std::string& path);

}  // namespace hxr4c

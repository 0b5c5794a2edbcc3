#pragma once

#include <string>

namespace hxr4c {

// Whether the current user may create files in `folder`.
bool folder_is_writable(const std::string& folder);

}  // namespace hxr4c

#pragma once
// A text value of a QSettings INI file (what the window keeps on Linux), read without Qt.

#include <optional>
#include <string>
#include <string_view>

namespace hxr4c {

// The text kept under `key` in the [General] section of the INI file `file`, with Qt's quotes and
// escapes undone; nothing when the key is not there or holds a list.
std::optional<std::string> qt_settings_value(std::string_view file, std::string_view key);

}  // namespace hxr4c

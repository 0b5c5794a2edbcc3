#pragma once

#include <string_view>

namespace hxr4c {

// The author's web address: the About box shows and opens it, and line 3 of every dimension file
// names it.
inline constexpr std::string_view kAuthorAddress = "https://www.example.org/hxr4c";

}  // namespace hxr4c

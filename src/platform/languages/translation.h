#pragma once
// The translation of the program's texts into the desktop's language, for a face without a
// window (the batch tool): no Qt in sight of its users.

#include <functional>
#include <string>

namespace hxr4c {

// A text marked with HXR4C_TRANSLATABLE under a context, in a language.
using Translation = std::function<std::string(const char* context, const char* english)>;

// The translation into the first of the desktop's languages the program speaks; the English
// text itself where it speaks none of them or has no translation of the text.
Translation desktop_translation();

}  // namespace hxr4c

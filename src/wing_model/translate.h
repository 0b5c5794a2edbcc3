#pragma once
// How a layer without a toolkit is given the platform's translation, to write its words (marked
// with HXR4C_TRANSLATABLE) in the user's language.

#include <functional>
#include <string>

namespace hxr4c {

// A text marked under `context`, in the user's language. An empty one leaves every text in
// English.
using Translate = std::function<std::string(const char* context, const char* english)>;

// `english` translated under `context`, or as it is when there is no translation to ask.
inline std::string translated(const Translate& translate, const char* context,
                              const char* english) {
    return translate ? translate(context, english) : std::string(english);
}

}  // namespace hxr4c

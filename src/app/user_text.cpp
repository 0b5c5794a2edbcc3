/*
 * Looks up a message in the platform's translation, then fills its numbered places with `parts`.
 */
#include "app/user_text.h"

#include "wing_model/phrase.h"

namespace hxr4c {

std::string user_text(Platform& platform, const char* english,
                      std::initializer_list<std::string_view> parts) {
    return fill_phrase(platform.translate("hxr4c::Message", english), parts);
}

Translate translation_of(Platform& platform) {
    // The returned function refers to `platform`, which must outlive it.
    return [&platform](const char* context, const char* english) {
        return platform.translate(context, english);
    };
}

}  // namespace hxr4c

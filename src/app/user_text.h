#pragma once
// The calculator's own messages in the user's language. Each is written in English and marked
// with HXR4C_TRANSLATABLE("hxr4c::Message", ...), so that lupdate collects it; the platform looks
// it up, and the parts that are no words of ours (a path, a reason, a number) are put in its
// places %1, %2, ... afterwards, wherever the language puts them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "wing_model/translatable.h"
#include "wing_model/translate.h"

namespace hxr4c {

std::string user_text(Platform& platform, const char* english,
                      std::initializer_list<std::string_view> parts = {});

// The platform's translation, for the layers below that write their words in the user's language.
Translate translation_of(Platform& platform);

}  // namespace hxr4c

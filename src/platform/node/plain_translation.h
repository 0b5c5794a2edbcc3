#pragma once
// The program's translations without Qt: the .ts files compiled into a table at build time
// (translation_table.py), for the builds that have no Qt to read them (WebAssembly).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/languages/translation.h"

namespace hxr4c {

// One translated text, the table sorted by language, context and English text.
struct TranslatedText {
    const char* language;  // "de", "fr", "es"
    const char* context;
    const char* english;
    const char* text;
};

extern const TranslatedText kTranslatedTexts[];
extern const std::size_t kTranslatedTextCount;

// The first of `tags` ("de-DE", "fr_FR.UTF-8", "es") in a language the program speaks: "de",
// "fr", "es", or "en" when none is ours or English comes first.
std::string spoken_language(const std::vector<std::string>& tags);

// The translation into `language`; the English text where there is none.
Translation translation_into(const std::string& language);

}  // namespace hxr4c

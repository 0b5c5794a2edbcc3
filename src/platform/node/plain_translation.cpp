/*
 * Chooses the program's language from locale tags and looks texts up by binary search in the
 * sorted build-time table, without Qt.
 */
#include "platform/node/plain_translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <tuple>

namespace hxr4c {

namespace {

// English is the language the texts are written in.
constexpr std::array<std::string_view, 4> kSpoken{"en", "de", "fr", "es"};

// A tuple of string_views compares by content, language first, then context, then English text,
// which is the order lower_bound needs the table to be in.
auto key(const TranslatedText& t) {
    return std::make_tuple(std::string_view(t.language), std::string_view(t.context),
                           std::string_view(t.english));
}

}  // namespace

std::string spoken_language(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        // "de-DE", "de_AT.UTF-8" and "DE" all name German.
        std::string language = tag.substr(0, tag.find_first_of("-_.@"));
        for (char& c : language) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (std::find(kSpoken.begin(), kSpoken.end(), language) != kSpoken.end()) {
            return language;
        }
    }
    return "en";
}

Translation translation_into(const std::string& language) {
    const TranslatedText* const first = kTranslatedTexts;
    const TranslatedText* const last = kTranslatedTexts + kTranslatedTextCount;
    // The language string is copied into the closure, so the c_str held in wanted stays valid on
    // each call; anything short of an exact key match gives back the English text.
    return [first, last, language](const char* context, const char* english) {
        const TranslatedText wanted{language.c_str(), context, english, nullptr};
        const TranslatedText* found = std::lower_bound(
            first, last, wanted, [](const auto& a, const auto& b) { return key(a) < key(b); });
        return found != last && key(*found) == key(wanted) ? std::string(found->text)
                                                           : std::string(english);
    };
}

}  // namespace hxr4c

/*
 * Builds a translation function for the desktop's first spoken language, backed by a shared
 * QTranslator that every copy of the returned function keeps alive.
 */
#include "platform/languages/translation.h"

#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/languages/languages.h"

namespace hxr4c {

Translation desktop_translation() {
    const QString language = choose_language(QLocale::system().uiLanguages());
    auto translator = std::make_shared<QTranslator>();
    // English, or a translation file that will not load, gives a function returning the English
    // text unchanged.
    if (language == QLatin1String("en") || !translator->load(own_translation_file(language))) {
        return [](const char*, const char* english) { return std::string(english); };
    }
    return [translator](const char* context, const char* english) {
        const QString text = translator->translate(context, english);
        return text.isEmpty() ? std::string(english) : text.toStdString();
    };
}

}  // namespace hxr4c

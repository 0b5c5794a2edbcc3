#include "platform/languages/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace hxr4c {

namespace {

// English is the language the texts are written in.
constexpr std::array<const char*, 4> kSpoken{"en", "de", "fr", "es"};

}  // namespace

QString choose_language(const QStringList& ui_languages) {
    for (const QString& tag : ui_languages) {
        // "de-DE", "de_AT.UTF-8" and "DE" all name German.
        QString language = tag.section(QLatin1Char('-'), 0, 0)
                               .section(QLatin1Char('_'), 0, 0)
                               .section(QLatin1Char('.'), 0, 0)
                               .toLower();
        for (const char* spoken : kSpoken) {
            if (language == QLatin1String(spoken)) {
                return language;
            }
        }
    }
    return QStringLiteral("en");
}

QString own_translation_file(const QString& language) {
    return QStringLiteral(":/hxr4c/i18n/hxr4c_") + language;
}

bool install_translations(QCoreApplication& app, const QString& language) {
    if (language == QLatin1String("en")) {
        return true;
    }
    // Both translators are children of the application, so they live as long as it does.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    auto* own = new QTranslator(&app);
    if (!own->load(own_translation_file(language))) {
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

}  // namespace hxr4c

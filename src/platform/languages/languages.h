#pragma once
// The languages the window speaks, and the translations of the window and of Qt's own dialogs for
// the one the desktop asks for.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace hxr4c {

// The first of the desktop's languages (QLocale::system().uiLanguages(), "de-DE", "fr", "en-GB",
// ...) that the window speaks: "de", "fr", "es", or "en" when none is ours or English comes first.
QString choose_language(const QStringList& ui_languages);

// Where the program's own translation into `language` is kept (inside the program).
QString own_translation_file(const QString& language);

// Loads the window's translation into `language` and Qt's own (file dialogs, message boxes,
// their buttons) into the application. English needs none. Returns whether the window's
// translation was found; Qt's is taken when the system has it.
bool install_translations(QCoreApplication& app, const QString& language);

}  // namespace hxr4c

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/languages/languages.h"
#include "platform/node/plain_translation.h"
#include "platform/node/qt_settings_text.h"
#include "workshop/line_ends.h"
#include "workshop/materials.h"

// The platform of the batch tool under node stands in for Qt's: its compiled translations and its
// reading of the window's kept settings must give what Qt gives.

namespace hxr4c {
namespace {

TEST(PlainTranslation, EveryTextTranslatesAsQtTranslatesIt) {
    int checked = 0;
    for (const char* language : {"de", "fr", "es"}) {
        QTranslator qt;
        ASSERT_TRUE(qt.load(own_translation_file(QString::fromLatin1(language))));
        const Translation plain = translation_into(language);
        for (std::size_t i = 0; i < kTranslatedTextCount; ++i) {
            const TranslatedText& t = kTranslatedTexts[i];
            if (std::string(t.language) != language) {
                continue;
            }
            EXPECT_EQ(plain(t.context, t.english), qt.translate(t.context, t.english).toStdString())
                << language << " " << t.context << " " << t.english;
            ++checked;
        }
        EXPECT_EQ(plain("hxr4c::Message", "a text no one translated"), "a text no one translated");
    }
    EXPECT_GT(checked, 1000);  // all three files were read
    EXPECT_EQ(translation_into("en")("hxr4c::Usage", "show this text"), "show this text");
}

TEST(PlainTranslation, ChoosesTheLanguageAsTheWindowDoes) {
    const std::vector<std::vector<std::string>> cases = {
        {},          {"de-DE"},       {"de_AT.UTF-8"},
        {"DE"},      {"nl", "fr_BE"}, {"en-GB", "de"},
        {"C"},       {"pt_BR", "es"}, {""},
        {"it", "nl"}};
    for (const auto& tags : cases) {
        QStringList qt_tags;
        for (const std::string& tag : tags) {
            qt_tags << QString::fromStdString(tag);
        }
        EXPECT_EQ(spoken_language(tags), choose_language(qt_tags).toStdString())
            << qt_tags.join(QLatin1Char(' ')).toStdString();
    }
}

std::string file_text(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(QtSettingsText, ReadsWhatQSettingsWrote) {
    WorkshopSettings own;
    own.tension_daN = 7.5;
    own.line_ends["A3"] = {LineEnd::sewn_loop, LineEnd::larks_head};
    const std::vector<std::string> values = {
        "plain",
        workshop_settings_text(WorkshopSettings{}),
        workshop_settings_text(own),
        // The materials kept beside the line ends: "g/m²", "kg/m³", ";" between a line's figures.
        materials_text(Materials{}),
        "  spaces around, a comma; and = \"quotes\" \\ back\tslash \u00b1 1 \u00e9\u00fc",
        "line\nbreaks\r\nand \a bell 0\x01"
        "7",
        "",
    };
    const QTemporaryDir folder;
    for (const std::string& value : values) {
        const QString path = folder.filePath(QStringLiteral("workshop.conf"));
        {
            QSettings store(path, QSettings::IniFormat);
            store.clear();
            store.setValue(QStringLiteral("other"), QStringLiteral("x"));
            store.setValue(QStringLiteral("line_ends"), QString::fromStdString(value));
            store.setValue(QStringLiteral("Section/line_ends"), QStringLiteral("not this one"));
        }
        const auto read = qt_settings_value(file_text(path), "line_ends");
        ASSERT_TRUE(read.has_value()) << file_text(path);
        EXPECT_EQ(*read, value) << file_text(path);
    }
    EXPECT_FALSE(qt_settings_value("[General]\nother=1\n", "line_ends").has_value());
    EXPECT_FALSE(qt_settings_value("[General]\nline_ends=a, b\n", "line_ends").has_value());
}

}  // namespace
}  // namespace hxr4c

int main(int argc, char** argv) {
    // QTranslator and QSettings want an application.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

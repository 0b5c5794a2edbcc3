// What the lower layers say in English (why a redraw stopped, why there is no ladder, what is
// wrong in an imported file) reaches the builder in the builder's language, with the line's name
// or number it held; a language without the phrase shows the English as it was.

#include "app/phrase_text.h"

#include <gtest/gtest.h>

#include "app/commands/workshop_files.h"
#include "app/explore/trim_ladder.h"
#include "dimension_file/file_text.h"
#include "dimension_file/import_phrases.h"
#include "pattern/pattern_phrases.h"
#include "profile/stop_phrases.h"
#include "support/fixtures.h"
#include "wing_model/phrase.h"
#include "workshop/cutting_list_csv.h"
#include "workshop/measured_csv.h"

namespace hxr4c::test {
namespace {

// Each phrase filled with sample parts is found again as itself and as no other phrase of its
// kind: a reason is never shown as another one.
template <size_t N>
void each_phrase_is_found_only_as_itself(const std::array<const char*, N>& phrases) {
    for (const char* phrase : phrases) {
        const std::string text = fill_phrase(phrase, {"B3", "C", "6"});
        for (const char* other : phrases) {
            EXPECT_EQ(phrase_parts(other, text).has_value(), other == phrase)
                << "\"" << text << "\" read as \"" << other << "\"";
        }
    }
}

TEST(PhraseText, EveryPhraseIsReadBackAsItself) {
    each_phrase_is_found_only_as_itself(kStopPhrases);
    each_phrase_is_found_only_as_itself(kImportPhrases);
    each_phrase_is_found_only_as_itself(kLadderPhrases);
    each_phrase_is_found_only_as_itself(kPatternPhrases);
}

TEST(PhraseText, AKiteWithoutAPatternSaysWhyWithThePiecesName) {
    RecordingPlatform platform;
    platform.translations[{"hxr4c::Pattern", "the %1's cut line crosses itself"}] =
        "die Schnittlinie des Teils „%1“ kreuzt sich";
    platform.translations[{"hxr4c::Pattern", "centre panel"}] = "Mittelbahn";
    EXPECT_EQ(pattern_reason_text(platform, "the centre panel's cut line crosses itself"),
              "die Schnittlinie des Teils „Mittelbahn“ kreuzt sich");
    // A line's name and a lower layer's reason have no translation and stay as they are.
    platform.translations[{"hxr4c::Pattern", "the kite has no 3D model: %1"}] =
        "der Drachen hat kein 3D-Modell: %1";
    EXPECT_EQ(pattern_reason_text(platform, "the kite has no 3D model: row B has no bridle"),
              "der Drachen hat kein 3D-Modell: row B has no bridle");
    EXPECT_EQ(pattern_reason_text(platform, "something else"), "something else");
}

TEST(PhraseText, AStoppedRedrawSaysWhyInTheBuildersLanguage) {
    Started s;
    s.platform.translations[{"hxr4c::Reason", "%1 cannot reach its point on the canopy"}] =
        "%1 reicht nicht bis zu ihrem Punkt am Segel";
    s.set({FieldName::B_length, 2}, "1");
    ASSERT_FALSE(s.calc.run_complete());
    const std::string reason = s.calc.stop_reason();
    ASSERT_EQ(reason, "B3 cannot reach its point on the canopy");
    EXPECT_EQ(reason_text(s.platform, reason), "B3 reicht nicht bis zu ihrem Punkt am Segel");
    // A phrase the language lacks stays in English, and so does a text made of no phrase.
    EXPECT_EQ(reason_text(s.platform, "A1 cannot reach the nose"), "A1 cannot reach the nose");
    EXPECT_EQ(reason_text(s.platform, "the kite flew away"), "the kite flew away");
}

TEST(PhraseText, AMissingLadderSaysWhyInTheBuildersLanguage) {
    Started s;
    s.platform
        .translations[{"hxr4c::Reason", "the C bridles take no typed length in cascade bridling"}] =
        "in der Kaskadenwaage nehmen die C-Waageleinen keine eingegebene Länge an";
    ASSERT_TRUE(s.calc.click_option(kCascadeBridling));
    s.calc.plot_Click();
    const auto none = trim_ladder(s.calc, {TrimLines::C_row});
    ASSERT_TRUE(std::holds_alternative<std::string>(none));
    EXPECT_EQ(reason_text(s.platform, std::get<std::string>(none)),
              "in der Kaskadenwaage nehmen die C-Waageleinen keine eingegebene Länge an");
}

// The exported file of the start-up kite with its line 10, C's value, made unreadable.
std::string file_with_bad_value(Started& s) {
    std::vector<std::string> lines = crlf_lines(exported(s.calc));
    lines.at(9) = "C =\t57.16 cm";
    return join_crlf(lines);
}

TEST(PhraseText, AnImportSaysWhatIsWrongInTheBuildersLanguage) {
    Started s;
    const int bad_line = 10;
    s.platform.files["/k/bad.HXR4C.txt"] = file_with_bad_value(s);
    s.platform.files["/k/other.txt"] = "Some other program's file\n";
    s.platform.next_files = {"/k/bad.HXR4C.txt", "/k/other.txt"};
    s.calc.import_Click();
    s.calc.import_Click();
    // In English, the words as they have always been.
    const std::vector<std::string> english = s.platform.messages;
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0], "error line " + std::to_string(bad_line) + " : expected numeric value");
    EXPECT_EQ(english[1],
              "incorrect import file format : expected string (Kestrin DoduRide calculator "
              "-Calverin 2002-)");

    s.platform.messages.clear();
    s.platform.translations[{"hxr4c::Import", "error line %1 : expected numeric value"}] =
        "Fehler in Zeile %1: Zahl erwartet";
    s.platform
        .translations[{"hxr4c::Import", "incorrect import file format : expected string (%1)"}] =
        "falsches Format der Importdatei: erwartet wurde die Zeile (%1)";
    s.platform.next_files = {"/k/bad.HXR4C.txt", "/k/other.txt"};
    s.calc.import_Click();
    s.calc.import_Click();
    ASSERT_EQ(s.platform.messages.size(), 2u);
    EXPECT_EQ(s.platform.messages[0],
              "Fehler in Zeile " + std::to_string(bad_line) + ": Zahl erwartet");
    EXPECT_EQ(s.platform.messages[1],
              "falsches Format der Importdatei: erwartet wurde die Zeile (Kestrin DoduRide "
              "calculator -Calverin 2002-)");
}

// A language that marks every word it translates, to see which words are translated.
std::string marked(const char* /*context*/, const char* english) {
    return std::string("«") + english + "»";
}

TEST(PhraseText, TheCuttingListsCsvKeepsItsColumnsForSpreadsheetsAndMeasuredLines) {
    Started s;
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
    const std::string english = cutting_list_csv(list);
    const std::string translated = cutting_list_csv(list, marked);
    // The title, the heading's captions and the words in the cells are the builder's ...
    EXPECT_NE(translated.find("«Kestrin Para Wing (model 4C) cutting list»"), std::string::npos);
    EXPECT_NE(translated.find("«master size A (cm)»"), std::string::npos);
    EXPECT_NE(translated.find("«bridle»"), std::string::npos);
    EXPECT_NE(translated.find("«knot»"), std::string::npos);
    EXPECT_NE(translated.find("«C row»"), std::string::npos);
    // ... but the columns' captions stay as a spreadsheet and --measured read them.
    for (const std::vector<std::string>& columns :
         {line_columns(), group_columns(), ladder_columns(list.ladders.front())}) {
        for (const std::string& caption : columns) {
            EXPECT_EQ(translated.find("«" + caption + "»"), std::string::npos) << caption;
        }
    }
    const auto read_english = read_measured_csv(english, '.');
    const auto read_translated = read_measured_csv(translated, '.');
    ASSERT_TRUE(std::holds_alternative<MeasuredTexts>(read_translated));
    EXPECT_EQ(std::get<MeasuredTexts>(read_translated), std::get<MeasuredTexts>(read_english));
}

TEST(PhraseText, TheProfilePictureSpeaksTheBuildersLanguage) {
    Started s;
    s.platform.translations[{"hxr4c::Form", "A profile"}] = "A-Profil";
    s.platform.translations[{"hxr4c::Form", "AoA = %1"}] = "Anstellwinkel = %1";
    s.platform.translations[{"hxr4c::Form", "Thickness = %1"}] = "Profildicke = %1";
    const ProfilePicture english = profile_picture(s.calc);
    ASSERT_FALSE(english.captions.empty());
    EXPECT_EQ(english.captions.front().text, "A profile");
    EXPECT_EQ(english.aoa, "AoA = " + s.text(FieldName::AoA));
    const ProfilePicture german = picture_in_language(s.platform, english);
    EXPECT_EQ(german.captions.front().text, "A-Profil");
    EXPECT_EQ(german.aoa, "Anstellwinkel = " + s.text(FieldName::AoA));
    EXPECT_EQ(german.thickness, "Profildicke = " + s.text(FieldName::Thickness));
    // The drawing is the same.
    EXPECT_EQ(german.drawing.ops().size(), english.drawing.ops().size());
}

}  // namespace
}  // namespace hxr4c::test

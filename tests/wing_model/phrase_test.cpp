// A phrase filled with its parts, and the parts found again in the text it made: the way the
// lower layers' English is shown in the builder's language with the same names and numbers.

#include "wing_model/phrase.h"

#include <gtest/gtest.h>

namespace hxr4c {
namespace {

TEST(FillPhrase, PutsEachPartInItsPlace) {
    EXPECT_EQ(fill_phrase("%1 cannot reach the nose", {"A1"}), "A1 cannot reach the nose");
    // A language may put the places in another order.
    EXPECT_EQ(fill_phrase("Zeile %2: %1", {"expected", "12"}), "Zeile 12: expected");
    // A part that looks like a place is not filled in again.
    EXPECT_EQ(fill_phrase("%1 and %2", {"%2", "B"}), "%2 and B");
    // A place without a part, and a lone %, stay as they are.
    EXPECT_EQ(fill_phrase("%1 of %3 at 100 %", {"A"}), "A of %3 at 100 %");
}

struct PartsCase {
    const char* phrase;
    const char* text;
    std::vector<std::string> parts;
};

class PhraseParts : public testing::TestWithParam<PartsCase> {};

TEST_P(PhraseParts, FindsThePartsOfAFilledPhrase) {
    const PartsCase& c = GetParam();
    const auto parts = phrase_parts(c.phrase, c.text);
    ASSERT_TRUE(parts.has_value()) << c.text;
    EXPECT_EQ(*parts, c.parts);
    // Filled in again, the parts give the text back.
    std::vector<std::string_view> views(parts->begin(), parts->end());
    EXPECT_EQ(fill_phrase(c.phrase, views), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, PhraseParts,
    testing::Values(
        PartsCase{"the %1 primary cannot reach its bridles",
                  "the C primary cannot reach its bridles",
                  {"C"}},
        // Brackets, a dot and a dash of the words are words, not a pattern.
        PartsCase{"incorrect import file format : expected string (%1)",
                  "incorrect import file format : expected string (Kestrin DoduRide calculator "
                  "-Calverin 2002-)",
                  {"Kestrin DoduRide calculator -Calverin 2002-"}},
        PartsCase{"error line %1 : expected %2 bridles number from 1 to %3",
                  "error line 31 : expected B bridles number from 1 to 6",
                  {"31", "B", "6"}},
        PartsCase{"%2 (at %1)",
                  "B3 cannot reach (the nose) (at 12.5)",
                  {"12.5", "B3 cannot reach (the nose)"}},
        // The first place takes the shortest text that lets the rest match.
        PartsCase{"%1 : %2 ends", "a : b : c ends", {"a", "b : c"}},
        PartsCase{"%1%2", "abc", {"a", "bc"}},
        PartsCase{"line %1 : %2", "line 3 : x : y", {"3", "x : y"}},
        PartsCase{"AoA and thickness cannot be measured on these profiles",
                  "AoA and thickness cannot be measured on these profiles",
                  {}}));

TEST(PhraseParts, AnotherTextIsNoneOfThePhrase) {
    EXPECT_FALSE(phrase_parts("%1 cannot reach the nose", "A1 cannot reach its point"));
    EXPECT_FALSE(phrase_parts("%1 cannot reach the nose", "A1 cannot reach the nose."));
    // A place holds at least one character.
    EXPECT_FALSE(phrase_parts("%1 cannot reach the nose", " cannot reach the nose"));
    EXPECT_FALSE(phrase_parts("error line %1 : expected  TAB between fields",
                              "error line 4 : expected TAB between fields"));
}

}  // namespace
}  // namespace hxr4c

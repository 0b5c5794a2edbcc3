/*
 * Checks that asking the calculator for a wing surface sets A so that the surface field shows the
 * request, with both decimal marks. The A it finds is committed just as if the user had typed it
 * into A and left the field. A sweep from 0.25 to 20.00 in hundredths shows that every surface can
 * be reached. When several values of A give the same shown surface, the nearest one is taken. Bad
 * text, or cascade bridling, changes no field and gives exactly one message.
 */
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "wing_model/number_text.h"
#include "wing_model/surface_size.h"

namespace hxr4c::test {

namespace {

struct SurfaceCase {
    const char* surface;  // as typed, with "." for the mark
    char mark;
    // Null means the surface field shows the typed text as it stands; "4" is padded to "4.00" and
    // "0.5" to "0.50".
    const char* shown = nullptr;  // when it differs from the typed text
};

class SizeForSurface : public testing::TestWithParam<SurfaceCase> {};

}  // namespace

TEST_P(SizeForSurface, ShowsTheRequestedSurfaceAndCommitsAAsTyped) {
    const auto [surface, mark, shown] = GetParam();
    Started sized(mark);
    // size_for_surface returns false on a refusal, so ASSERT stops the case before the comparisons
    // below read a window that was never sized.
    ASSERT_TRUE(sized.calc.size_for_surface(with_mark(surface, mark)));
    EXPECT_EQ(sized.text(FieldName::surface), with_mark(shown ? shown : surface, mark));
    EXPECT_TRUE(sized.platform.messages.empty());

    // The same size typed into A and the field left gives the same window, field for field.
    Started typed(mark);
    typed.calc.edit({FieldName::A}, sized.text(FieldName::A));
    typed.calc.leave({FieldName::A});
    // Comparing every field text catches any field that the surface path sets differently from an
    // A typed and left.
    EXPECT_EQ(typed.all_texts(), sized.all_texts());
    EXPECT_EQ(typed.kite().form, sized.kite().form);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SizeForSurface,
                         testing::Values(SurfaceCase{"1.00", '.'}, SurfaceCase{"2.85", '.'},
                                         SurfaceCase{"4.00", '.'}, SurfaceCase{"10.00", '.'},
                                         SurfaceCase{"1.00", ','}, SurfaceCase{"2.85", ','},
                                         SurfaceCase{"4.00", ','}, SurfaceCase{"10.00", ','},
                                         SurfaceCase{"4", '.', "4.00"},
                                         SurfaceCase{"0.5", ',', "0.50"}));

TEST(SizeForSurfaceSearch, EverySurfaceFromAQuarterToTwentySquareMetresIsShownExactly) {
    Started s;
    const WingModel& model = s.kite().model;
    // Counting in whole hundredths avoids the drift of adding 0.01 repeatedly, and covers the 1976
    // surfaces from 0.25 to 20.00.
    for (int hundredths = 25; hundredths <= 2000; ++hundredths) {
        const double wanted = hundredths / 100.0;
        const auto a = master_size_for_surface(wanted, model, '.');
        ASSERT_TRUE(a.has_value()) << wanted;
        // The texts are compared rather than the doubles, because "shown exactly" means the same
        // two-decimal text.
        EXPECT_EQ(format_length(shown_surface(*a, model, '.'), '.'), format_length(wanted, '.'))
            << "A = " << *a;
    }
}

TEST(SizeForSurfaceSearch, OfTheSizesThatShowTheSurfaceTheNearestToTheExactOneIsTaken) {
    Started s;
    const WingModel& model = s.kite().model;
    // 138.00 shows 2.85 too, but 138.07 is nearer the exact size, 138.0684...
    EXPECT_EQ(format_length(shown_surface(138, model, '.'), '.'), "2.85");
    ASSERT_TRUE(s.calc.size_for_surface("2.85"));
    EXPECT_EQ(s.text(FieldName::A), "138.07");
    // Asking again for the surface shown changes nothing.
    ASSERT_TRUE(s.calc.size_for_surface("2.85"));
    EXPECT_EQ(s.text(FieldName::A), "138.07");
}

TEST(SizeForSurfaceRefusals, NoSurfaceOrNoTypableAChangesNothingAndSaysWhy) {
    // Each text is either no positive number or not a plain number with the default '.' mark, for
    // example the exponent in "1e3" or the comma in "2,5".
    for (const char* text : {"", "0", "0.00", "abc", "-2", "1e3", "2,5"}) {
        Started s;
        const std::vector<std::string> before = s.all_texts();
        EXPECT_FALSE(s.calc.size_for_surface(text)) << text;
        EXPECT_EQ(s.all_texts(), before) << text;
        EXPECT_EQ(s.platform.messages.size(), 1u) << text;
    }
    Started cascade;
    ASSERT_TRUE(cascade.calc.click_option(kCascadeBridling));
    const std::vector<std::string> before = cascade.all_texts();
    // The surface search is refused in cascade mode, and the one message must name standard
    // bridling.
    EXPECT_FALSE(cascade.calc.size_for_surface("4.00"));
    EXPECT_EQ(cascade.all_texts(), before);
    ASSERT_EQ(cascade.platform.messages.size(), 1u);
    EXPECT_NE(cascade.platform.messages[0].find("standard bridling"), std::string::npos);
}

}  // namespace hxr4c::test

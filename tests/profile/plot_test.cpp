#include <gtest/gtest.h>

#include <algorithm>

#include "support/fixtures.h"

namespace hxr4c::test {
namespace {

constexpr Rgb kAProfile{210, 210, 0};
constexpr Rgb kALines{15, 135, 15};
constexpr Rgb kBProfile{255, 6, 45};
constexpr Rgb kCLines{6, 6, 128};

std::vector<LineOp> lines_in(const DisplayList& picture, Rgb color) {
    std::vector<LineOp> lines;
    for (const DrawOp& op : picture.ops()) {
        if (const auto* line = std::get_if<LineOp>(&op); line != nullptr && line->color == color) {
            lines.push_back(*line);
        }
    }
    return lines;
}

ScaleOp scale_of(const DisplayList& picture) {
    EXPECT_FALSE(picture.ops().empty());
    return std::get<ScaleOp>(picture.ops().front());
}

void set_show(Started& s, bool a, bool b, bool c, bool lines) {
    s.check({CheckName::Check_show_A}).value = a;
    s.check({CheckName::Check_show_B}).value = b;
    s.check({CheckName::Check_show_C}).value = c;
    s.check({CheckName::show_lines}).value = lines;
    s.calc.plot_Click();
}

TEST(Plot, StartUpDrawsRowAWithItsBridleLines) {
    Started s;
    const DisplayList& picture = s.calc.picture();
    const ProfileResults& r = s.calc.results();

    // The profile: twelve bridle points plus the two nose points, thirteen segments of width 2.
    const auto profile = lines_in(picture, kAProfile);
    ASSERT_EQ(profile.size(), 13u);
    EXPECT_EQ(profile.front().x1, r.A.profile_x[0]);
    EXPECT_EQ(profile.back().y2, r.A.profile_y[13]);
    EXPECT_EQ(std::get<LineWidthOp>(picture.ops()[1]).pixels, 2);

    // One line per bridle: ten from the bridle point, the two braked ones from the anchor. No
    // line reaches the nose points 0 and 1.
    const auto bridles = lines_in(picture, kALines);
    ASSERT_EQ(bridles.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        const bool braked = i >= 10;
        EXPECT_EQ(bridles[i].x1, braked ? r.brake_anchor_x : 0.0) << i;
        EXPECT_EQ(bridles[i].y1, braked ? r.brake_anchor_y : 0.0) << i;
        EXPECT_EQ(bridles[i].x2, r.A.profile_x[i + 2]) << i;
    }

    // Bounds: row A's points and the anchor, x and y together; the range moves by the anchor's y.
    float lo = 1e7f;
    float hi = -1e7f;
    for (size_t k = 0; k <= 13; ++k) {
        for (const float v : {r.A.profile_x[k], r.A.profile_y[k]}) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    for (const float v :
         {static_cast<float>(r.brake_anchor_x), static_cast<float>(r.brake_anchor_y)}) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const double margin = (double{hi} - lo) / 30;
    const ScaleOp scale = scale_of(picture);
    EXPECT_DOUBLE_EQ(scale.left, lo - r.brake_anchor_y - margin);
    EXPECT_DOUBLE_EQ(scale.top, hi + margin);
    EXPECT_DOUBLE_EQ(scale.right, hi - r.brake_anchor_y - margin);
    EXPECT_DOUBLE_EQ(scale.bottom, lo - margin);

    const Form& form = s.kite().form;
    EXPECT_TRUE(form.label({LabelName::A_profile}).visible);
    EXPECT_EQ(form.label({LabelName::A_profile}).color, kAProfile);
    EXPECT_FALSE(form.label({LabelName::B_profile}).visible);
}

TEST(Plot, OnlyRowBShown) {
    Started s;
    set_show(s, false, true, false, false);
    const DisplayList& picture = s.calc.picture();
    const auto& b = s.calc.results().B;
    EXPECT_EQ(lines_in(picture, kBProfile).size(), 6u);
    EXPECT_TRUE(lines_in(picture, kAProfile).empty());
    // Drawn lines are the ones of row B only, the scale from row B alone.
    const size_t line_count =
        std::count_if(picture.ops().begin(), picture.ops().end(),
                      [](const DrawOp& op) { return std::holds_alternative<LineOp>(op); });
    EXPECT_EQ(line_count, 6u);
    float lo = 1e7f;
    float hi = -1e7f;
    for (size_t k = 0; k <= 6; ++k) {
        lo = std::min({lo, b.profile_x[k], b.profile_y[k]});
        hi = std::max({hi, b.profile_x[k], b.profile_y[k]});
    }
    EXPECT_DOUBLE_EQ(scale_of(picture).bottom, lo - (double{hi} - lo) / 30);
    const Form& form = s.kite().form;
    EXPECT_FALSE(form.label({LabelName::A_profile}).visible);
    EXPECT_TRUE(form.label({LabelName::B_profile}).visible);
    EXPECT_EQ(form.label({LabelName::B_profile}).color, kBProfile);
}

TEST(Plot, CascadeLinesShareAPrimaryPerPair) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    set_show(s, false, false, true, true);
    const auto& r = s.calc.results();
    const auto& c = r.C;
    // C flags 0 0 0 0 1 1: three pairs, each a primary and two upper lines.
    ASSERT_EQ(c.junctions, 3);
    const auto lines = lines_in(s.calc.picture(), kCLines);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].x1, 0.0);
    EXPECT_DOUBLE_EQ(lines[0].x2, c.junction_x[0]);
    EXPECT_EQ(lines[1].x2, c.profile_x[1]);
    EXPECT_EQ(lines[2].x2, c.profile_x[2]);
    // The braked pair hangs from the anchor (here at the bridle point: row A has brake lines).
    EXPECT_DOUBLE_EQ(lines[6].x1, r.brake_anchor_x);
    EXPECT_DOUBLE_EQ(lines[6].x2, r.brake_anchor_x + c.junction_x[2]);
}

TEST(Plot, NothingShownClearsTheSurfaceButStillMeasures) {
    Started s;
    s.kite().form.field({FieldName::AoA}).text = "";
    set_show(s, false, false, false, false);
    const DisplayList& picture = s.calc.picture();
    ASSERT_EQ(picture.ops().size(), 1u);
    const ScaleOp scale = scale_of(picture);
    EXPECT_GT(scale.left, 9e6);  // the untouched start bounds: an inverted rectangle
    EXPECT_LT(scale.top, -9e6);
    EXPECT_EQ(s.text(FieldName::AoA), "6.5°");
}

TEST(Plot, OnlyTheLinesWithoutABrakeCollapseTheBounds) {
    Started s;
    s.calc.click({CheckName::Check_brake_A, 10});
    s.calc.click({CheckName::Check_brake_A, 11});
    const std::string thickness = s.text(FieldName::Thickness);
    s.kite().form.field({FieldName::Thickness}).text = "";
    set_show(s, false, false, false, true);
    const ScaleOp scale = scale_of(s.calc.picture());
    EXPECT_EQ(scale.left, scale.right);
    // The run goes on to measure the profile all the same.
    EXPECT_EQ(s.text(FieldName::Thickness), thickness);
}

// A repaint of the window with nothing changed in between: the second run finds what the first
// left (the upper lengths it wrote, the brake boxes it cleared) and must leave it as it is.
struct PaintCase {
    const char* name;
    bool cascade;
    const char* C_bridles;
    const char* B_bridles;
    bool brake_B;  // a brake line on the last B bridle, which the brake rule may take back
    friend void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }
};

class RepeatedPaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(RepeatedPaint, LeavesTheFormAndThePictureAsOneRunDoes) {
    const PaintCase& c = GetParam();
    Started s;
    ASSERT_TRUE(s.calc.bridle_counts_ok(c.C_bridles, c.B_bridles));
    if (c.brake_B) {
        ASSERT_TRUE(s.calc.click({CheckName::Check_brake_B, std::stoi(c.B_bridles) - 1}));
    }
    if (c.cascade) {
        ASSERT_TRUE(s.calc.click_option(kCascadeBridling));
    }
    s.calc.plot_Click();
    const Form once = s.kite().form;
    const auto picture = s.calc.picture().ops();
    const auto upper = s.calc.results().A.upper_length;
    for (int repaint = 0; repaint < 2; ++repaint) {
        s.calc.plot_Click();
        EXPECT_TRUE(s.kite().form == once) << repaint;
        EXPECT_TRUE(s.calc.picture().ops() == picture) << repaint;
        EXPECT_EQ(s.calc.results().A.upper_length, upper) << repaint;
    }
}

INSTANTIATE_TEST_SUITE_P(Plot, RepeatedPaint,
                         ::testing::Values(PaintCase{"standard", false, "6", "6", false},
                                           PaintCase{"cascade", true, "6", "6", false},
                                           PaintCase{"cascade_other_counts", true, "5", "5", false},
                                           PaintCase{"standard_brake_B", false, "7", "6", true},
                                           PaintCase{"cascade_brake_B", true, "7", "5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hxr4c::test

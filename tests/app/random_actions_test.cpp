// Long random sequences of what a user can do to the window (typing, pasting any bytes, leaving
// fields, clicks, mode switches, count changes), checking after each step what must always hold,
// and now and then that the 3D model is written whole or not at all.

#include <gtest/gtest.h>

#include <cmath>

#include "app/commands/model_3d.h"
#include "support/fixtures.h"
#include "support/random_user.h"
#include "wing_model/number_text.h"

namespace hxr4c::test {
namespace {

void check_invariants(Started& s, const std::string& after) {
    const Kite& kite = s.kite();
    const WingModel& m = kite.model;
    ASSERT_EQ(s.text(FieldName::F), s.text(FieldName::A)) << after;
    for (const FieldId id : Form::all_fields()) {
        const TextField& f = kite.form.field(id);
        if (id.name == FieldName::AoA || id.name == FieldName::Thickness || !f.visible) {
            continue;
        }
        ASSERT_FALSE(f.text.empty()) << control_name(id) << " after " << after;
        ASSERT_TRUE(parse_number(f.text, kite.mark.symbol()).has_value())
            << control_name(id) << " shows '" << f.text << "' after " << after;
    }
    ASSERT_GE(m.A_bridles, 1);
    ASSERT_LE(m.A_bridles, 12);
    ASSERT_GE(m.B_bridles, 4);
    ASSERT_LE(m.B_bridles, 6);
    ASSERT_GE(m.C_bridles, 5);
    ASSERT_LE(m.C_bridles, 8);
    for (const double v : m.A_length_ref) {
        ASSERT_TRUE(std::isfinite(v)) << after;
    }
    for (const DrawOp& op : s.calc.picture().ops()) {
        if (const auto* line = std::get_if<LineOp>(&op)) {
            ASSERT_TRUE(std::isfinite(line->x1) && std::isfinite(line->y1) &&
                        std::isfinite(line->x2) && std::isfinite(line->y2))
                << after;
        }
    }
    ASSERT_EQ(kite.form.bridling_Option[0], !kite.form.bridling_Option[1]);
}

// The 3D model of whatever kite the user reached: the whole world, or one message and no file.
void check_vrml_export(Started& s, const std::string& after) {
    const std::string path = "/home/builder/kite.wrl";
    s.platform.files.erase(path);
    s.platform.messages.clear();
    if (save_vrml_world(s.calc, s.platform, path)) {
        const std::string& world = s.platform.files[path];
        ASSERT_TRUE(s.platform.messages.empty()) << after;
        ASSERT_EQ(world.rfind("#VRML V2.0 utf8", 0), 0u) << after;
        ASSERT_TRUE(world.ends_with("] #end world children\r\n} #end world Transform\r\n"))
            << after;
    } else {
        ASSERT_EQ(s.platform.files.count(path), 0u) << after;
        ASSERT_EQ(s.platform.messages.size(), 1u) << after;
    }
    s.platform.messages.clear();
}

class RandomActions : public ::testing::TestWithParam<std::tuple<char, unsigned>> {};

TEST_P(RandomActions, KeepTheModelSound) {
    const auto [mark, seed] = GetParam();
    Started s(mark);
    SeededChoices choices(seed);
    RandomUser user(s.calc, choices, Wildness::wild);
    for (int i = 0; i < 400; ++i) {
        const std::string what = user.step();
        check_invariants(s, "step " + std::to_string(i) + ": " + what);
        if (i % 10 == 9) {
            check_vrml_export(s, "step " + std::to_string(i) + ": " + what);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomActions,
                         ::testing::Combine(::testing::Values('.', ','),
                                            ::testing::Range(1u, 13u)));

// What a builder relies on after every finished edit: in standard bridling each bridle shown holds
// its reference length at the kite's size, as the commit of A would write it, and each spacing
// lies within its row's bounds for the current counts. A spacing is rounded to a hundredth at the
// size it was set at and scaled from there, so it may stand off a bound by that hundredth scaled
// up: a percent and a hundredth are allowed.
void check_lengths_at_the_kites_size(Started& s, const std::string& after) {
    const Kite& kite = s.kite();
    const WingModel& m = kite.model;
    const double a = kite.number(FieldName::A);
    if (kite.form.standard_bridling()) {
        for (const Row row : kRows) {
            for (int i = 0; i < m.bridles(row); ++i) {
                const FieldId id{length_field(row), i};
                const double ref = m.length_ref(row)[static_cast<size_t>(i)];
                ASSERT_EQ(kite.text(id), kite.format(a / m.A_ref * ref))
                    << control_name(id) << " after " << after;
            }
        }
    }
    const auto within = [&](FieldName spacing, double lower, double upper) {
        const double value = kite.number(spacing);
        const double slack = 0.01 * value + 0.01;
        EXPECT_GE(value, lower - slack) << base_name(spacing) << " after " << after;
        EXPECT_LE(value, upper + slack) << base_name(spacing) << " after " << after;
    };
    const double F = kite.number(FieldName::F);
    const double E = kite.number(FieldName::E);
    within(FieldName::B_B, F / 30, F / m.B_bridles);
    within(FieldName::C_C, E / 30, (E + kite.number(FieldName::H) / 3) / m.C_bridles);
}

class RandomEditing : public ::testing::TestWithParam<std::tuple<Wildness, char, unsigned>> {};

TEST_P(RandomEditing, KeepsLengthsAndSpacingsAtTheKitesSize) {
    const auto [wildness, mark, seed] = GetParam();
    Started s(mark);
    SeededChoices choices(seed);
    RandomUser user(s.calc, choices, wildness);
    for (int i = 0; i < 300; ++i) {
        const std::string what = user.step();
        check_lengths_at_the_kites_size(s, "step " + std::to_string(i) + ": " + what);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing,
                         ::testing::Combine(::testing::Values(Wildness::gentle, Wildness::tame),
                                            ::testing::Values('.', ','), ::testing::Range(1u, 7u)));

}  // namespace
}  // namespace hxr4c::test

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

}  // namespace
}  // namespace hxr4c::test

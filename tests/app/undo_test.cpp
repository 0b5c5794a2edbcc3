// Undo and redo over the calculator's entry points: random sequences of the user's changes taken
// back and done again restore exactly the states the kite went through, in both bridling modes
// and with both decimal marks; no step comes back with a field half typed; a new
// change drops the steps that could be redone; the history keeps a bounded number of steps.

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

#include "support/fixtures.h"
#include "support/random_user.h"
#include "wing_model/number_text.h"

namespace hxr4c::test {
namespace {

using Params = std::tuple<char, bool, unsigned>;  // decimal mark, cascade bridling, seed

class UndoRandom : public ::testing::TestWithParam<Params> {};

TEST_P(UndoRandom, UndoneAndRedoneStepsRestoreTheRecordedStates) {
    // Plain names, which the lambda below can capture.
    const char mark = std::get<0>(GetParam());
    const bool cascade = std::get<1>(GetParam());
    const unsigned seed = std::get<2>(GetParam());
    Started s(mark);
    std::vector<CalculatorState> seen{s.calc.state()};
    std::vector<std::string> done{"start-up"};
    // Every field left and each action at most one step, so each change is a step to undo.
    SeededChoices choices(seed);
    RandomUser user(s.calc, choices, Wildness::tame);
    const auto act = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const bool was_cascade = !s.calc.kite().form.standard_bridling();
            const std::string what = i == 0 && cascade ? "option 1" : user.step();
            if (i == 0 && cascade) {
                s.calc.click_option(kCascadeBridling);
            }
            if (s.calc.state() == seen.back()) {
                continue;
            }
            // Choosing cascade bridling again changes nothing but redraws.
            if (what == "plot" || (what == "option 1" && was_cascade)) {
                // A redraw belongs to the step it redraws.
                seen.back() = s.calc.state();
            } else {
                seen.push_back(s.calc.state());
                done.push_back(what);
            }
        }
    };
    act(80);
    ASSERT_GT(seen.size(), 15u);

    for (size_t i = seen.size() - 1; i-- > 0;) {
        ASSERT_TRUE(s.calc.undo()) << "undo of " << done[i + 1];
        ASSERT_TRUE(s.calc.state() == seen[i]) << "after undoing " << done[i + 1];
    }
    EXPECT_FALSE(s.calc.can_undo());
    EXPECT_FALSE(s.calc.undo());
    ASSERT_TRUE(s.calc.state() == seen.front());

    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(s.calc.redo()) << "redo of " << done[i];
        ASSERT_TRUE(s.calc.state() == seen[i]) << "after redoing " << done[i];
    }
    EXPECT_FALSE(s.calc.can_redo());

    // Halfway back, a new change drops the steps that could be redone, and Undo takes it back.
    const size_t half = seen.size() / 2;
    while (seen.size() > half + 1) {
        ASSERT_TRUE(s.calc.undo());
        seen.pop_back();
    }
    s.calc.click({CheckName::show_lines});
    EXPECT_FALSE(s.calc.can_redo());
    ASSERT_TRUE(s.calc.undo());
    EXPECT_TRUE(s.calc.state() == seen.back());
}

INSTANTIATE_TEST_SUITE_P(MarksModesSeeds, UndoRandom,
                         ::testing::Combine(::testing::Values('.', ','), ::testing::Bool(),
                                            ::testing::Values(1u, 7u, 2026u)));

TEST(Undo, AFieldTypedIntoAndNotLeftIsLeftFirstAndIsTheStepUndone) {
    Started s;
    const CalculatorState start = s.calc.state();
    const std::string start_text = s.text({FieldName::B_length, 2});
    EXPECT_FALSE(s.calc.can_undo());
    ASSERT_TRUE(s.calc.edit({FieldName::B_length, 2}, "150"));
    EXPECT_TRUE(s.calc.can_undo());
    EXPECT_FALSE(s.calc.can_redo());
    // What leaving the field gives: the length committed and the profile redrawn with it.
    Started left;
    left.set({FieldName::B_length, 2}, "150");

    ASSERT_TRUE(s.calc.undo());
    EXPECT_TRUE(s.calc.state() == start);
    EXPECT_EQ(s.text({FieldName::B_length, 2}), start_text);
    ASSERT_TRUE(s.calc.redo());
    EXPECT_TRUE(s.calc.state() == left.calc.state());
    EXPECT_EQ(s.text({FieldName::B_length, 2}), "150.00");
}

// Every state Undo and Redo come back to shows what a user who left every field sees: a number
// in each field shown, and F showing A.
::testing::AssertionResult shows_only_left_fields(Started& s) {
    const char mark = s.kite().mark.symbol();
    for (const FieldId id : editable_fields()) {
        const TextField& field = s.field(id);
        if (field.visible && !parse_number(field.text, mark)) {
            return ::testing::AssertionFailure()
                   << control_name(id) << " shows '" << field.text << "'";
        }
    }
    if (s.text(FieldName::F) != s.text(FieldName::A)) {
        return ::testing::AssertionFailure()
               << "F shows " << s.text(FieldName::F) << " and A " << s.text(FieldName::A);
    }
    return ::testing::AssertionSuccess();
}

struct HalfTyped {
    const char* what;
    FieldId field;
    const char* pasted;  // what the field holds while the user is still in it
    void (*meanwhile)(Calculator&);
};

// Changes that reach the calculator while a field keeps the focus: a screen reader toggling a
// box, a repaint of the window, the counts dialog, a mode switch that disables the field.
const HalfTyped kHalfTyped[] = {
    {"emptied C_C, a box toggled",
     {FieldName::C_C},
     "e7",
     [](Calculator& c) { c.click({CheckName::show_lines}); }},
    {"emptied C_C, a repaint", {FieldName::C_C}, "", [](Calculator& c) { c.plot_Click(); }},
    {"lone minus in B_B, the counts dialog",
     {FieldName::B_B},
     "-",
     [](Calculator& c) { c.bridle_counts_ok("7", "5"); }},
    {"A not yet shown by F, a brake box",
     {FieldName::A},
     "51",
     [](Calculator& c) {
         ASSERT_TRUE(c.click({CheckName::Check_brake_A, 11}));
     }},
    // The window lost the focus and got it back in another field, without a word to the first.
    {"emptied C_C, typing in the handle",
     {FieldName::C_C},
     "",
     [](Calculator& c) {
         c.paste({FieldName::handle, 0}, "15");
     }},
    {"emptied bridle, cascade bridling",
     {FieldName::A_length, 10},
     "0-",
     [](Calculator& c) { c.click_option(kCascadeBridling); }},
};

void PrintTo(const HalfTyped& c, std::ostream* os) { *os << c.what; }

class UndoHalfTyped : public ::testing::TestWithParam<HalfTyped> {};

TEST_P(UndoHalfTyped, NoStepComesBackHalfTyped) {
    const HalfTyped& c = GetParam();
    Started s;
    s.calc.click({CheckName::Check_show_C});
    ASSERT_TRUE(s.calc.paste(c.field, c.pasted));
    c.meanwhile(s.calc);
    c.meanwhile(s.calc);
    s.calc.leave(c.field);
    s.calc.click({CheckName::Check_show_B});
    s.set({FieldName::A}, "150");

    int undone = 0;
    while (s.calc.undo()) {
        ++undone;
        ASSERT_TRUE(shows_only_left_fields(s)) << "after " << undone << " undo";
    }
    ASSERT_GE(undone, 3);
    for (int redone = 1; s.calc.redo(); ++redone) {
        ASSERT_TRUE(shows_only_left_fields(s)) << "after " << redone << " redo";
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoHalfTyped, ::testing::ValuesIn(kHalfTyped),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(Undo, LeavingAFieldUnchangedOrRedrawingAddsNoStep) {
    Started s;
    s.calc.leave({FieldName::A});
    s.calc.leave({FieldName::C_length, 1});
    s.calc.plot_Click();
    EXPECT_FALSE(s.calc.can_undo());
}

TEST(Undo, TheHistoryKeepsItsNewestSteps) {
    Started s;
    const int changes = static_cast<int>(EditHistory::kSteps) + 40;
    for (int i = 0; i < changes; ++i) {
        s.set({FieldName::A}, std::to_string(100 + i));
    }
    int undone = 0;
    while (s.calc.undo()) {
        ++undone;
    }
    EXPECT_GE(undone, 200);
    EXPECT_EQ(undone, static_cast<int>(EditHistory::kSteps));
    EXPECT_EQ(s.text(FieldName::A), std::to_string(100 + changes - 1 - undone) + ".00");
}

TEST(Undo, AnImportIsOneStepBackToTheKiteBeforeIt) {
    Started s(',');
    s.set({FieldName::A}, "150");
    const CalculatorState before = s.calc.state();
    // A kite with other counts, written by another calculator.
    Started other(',');
    other.calc.bridle_counts_ok("8", "4");
    other.set({FieldName::A}, "170");
    other.platform.next_files = {"/home/k/wing.HXR4C.txt"};
    other.calc.export_Click();
    s.platform.files = other.platform.files;
    s.platform.next_files = {"/home/k/wing.HXR4C.txt"};
    s.calc.import_Click();
    ASSERT_EQ(s.kite().model.B_bridles, 4);
    const CalculatorState imported = s.calc.state();

    ASSERT_TRUE(s.calc.undo());
    EXPECT_TRUE(s.calc.state() == before);
    EXPECT_EQ(s.kite().model.B_bridles, 6);
    ASSERT_TRUE(s.calc.redo());
    EXPECT_TRUE(s.calc.state() == imported);
}

TEST(Undo, AnExportNamesTheFileInTheStepItSavedAndAddsNoStep) {
    Started s;
    const std::string start_caption = s.kite().form.caption;
    s.set({FieldName::A}, "150");
    s.platform.next_files = {"/home/k/kite.HXR4C.txt"};
    s.calc.export_Click();
    const std::string saved_caption = s.kite().form.caption;
    ASSERT_NE(saved_caption, start_caption);

    ASSERT_TRUE(s.calc.undo());
    EXPECT_EQ(s.kite().form.caption, start_caption);
    EXPECT_FALSE(s.calc.can_undo());
    ASSERT_TRUE(s.calc.redo());
    EXPECT_EQ(s.kite().form.caption, saved_caption);
    EXPECT_EQ(s.text(FieldName::A), "150.00");
}

TEST(Undo, AStepKeepsOnlyThePartsItChanged) {
    Started s;
    const CalculatorState before = s.calc.state();
    s.calc.click({CheckName::Check_show_B});
    const Kite& k = s.kite();
    const CalculatorState after = CalculatorState::of(
        {k.model, k.form, s.calc.results(), s.calc.picture(), s.calc.run_complete()}, &before);
    // A show box changes the form and the picture, not the kite's numbers or the solver's results.
    EXPECT_EQ(after.model, before.model);
    EXPECT_EQ(after.results, before.results);
    EXPECT_NE(after.form, before.form);
    EXPECT_NE(after.picture, before.picture);
}

}  // namespace
}  // namespace hxr4c::test

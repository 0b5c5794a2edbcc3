// The key filter of the numeric fields and what reaches a field without it: the rule for each key
// at a caret, either decimal mark typed as the machine's, whole numbers typed, and pastes.

#include <gtest/gtest.h>

#include "app/typing.h"
#include "support/fixtures.h"
#include "wing_model/key_filter.h"

namespace hxr4c::test {
namespace {

constexpr int kCtrlA = 1;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kEnter = 13;

struct KeyCase {
    const char* text;
    size_t caret;
    size_t selection_start;  // equal to `caret` when nothing is selected
    int key;
    char mark;
    KeyOutcome outcome;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << '"' << c.text << "\" caret " << c.caret << " from " << c.selection_start
               << " key " << c.key << " mark " << c.mark;
}

class KeyRule : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRule, DecidesWhatTheFieldDoesWithTheKey) {
    const KeyCase& c = GetParam();
    int key = c.key;
    EXPECT_EQ(filter_key(c.text, Caret{c.caret, c.selection_start}, key, c.mark), c.outcome);
    // Either mark is the machine's, refused or not; every other key stays what it was.
    EXPECT_EQ(key, c.key == '.' || c.key == ',' ? c.mark : c.key);
}

constexpr auto kApply = KeyOutcome::apply;
constexpr auto kStep = KeyOutcome::step_over;
constexpr auto kRefuse = KeyOutcome::refuse;

INSTANTIATE_TEST_SUITE_P(
    Characters, KeyRule,
    ::testing::Values(
        KeyCase{"12", 2, 2, '5', '.', kApply}, KeyCase{"", 0, 0, '0', ',', kApply},
        KeyCase{"12", 2, 2, kBackspace, '.', kApply}, KeyCase{"12", 2, 2, '.', '.', kApply},
        KeyCase{"12", 2, 2, ',', ',', kApply},
        // The other mark goes in as the machine's.
        KeyCase{"12", 2, 2, ',', '.', kApply}, KeyCase{"12", 2, 2, '.', ',', kApply},
        // Signs, letters and control characters.
        KeyCase{"12", 2, 2, '-', '.', kRefuse}, KeyCase{"12", 2, 2, 'a', '.', kRefuse},
        KeyCase{"12", 2, 2, 'Z', '.', kRefuse}, KeyCase{"12", 2, 2, kEnter, '.', kRefuse},
        KeyCase{"12", 2, 2, kCtrlV, '.', kRefuse}, KeyCase{"12", 2, 2, kCtrlX, '.', kRefuse},
        KeyCase{"12", 2, 2, kCtrlA, '.', kRefuse}, KeyCase{"12", 2, 2, 0x00e9, '.', kRefuse},
        KeyCase{"12", 2, 2, -3, '.', kRefuse}));

INSTANTIATE_TEST_SUITE_P(
    SecondMark, KeyRule,
    ::testing::Values(
        // A text rewritten to "170.00" while typing: the mark just after the caret is stepped
        // over, on either machine mark.
        KeyCase{"170.00", 3, 3, '.', '.', kStep}, KeyCase{"170,00", 3, 3, ',', ',', kStep},
        KeyCase{"1.00", 1, 1, '.', '.', kStep}, KeyCase{"170,00", 3, 3, '.', ',', kStep},
        KeyCase{"170.00", 3, 3, ',', '.', kStep},
        // Anywhere else a second mark is refused, of either kind.
        KeyCase{"12.5", 4, 4, '.', '.', kRefuse}, KeyCase{"12,5", 4, 4, ',', ',', kRefuse},
        KeyCase{"12.5", 4, 4, ',', '.', kRefuse}, KeyCase{"12,5", 4, 4, '.', ',', kRefuse},
        KeyCase{"170.00", 2, 2, '.', '.', kRefuse}, KeyCase{"170.00", 4, 4, '.', '.', kRefuse},
        KeyCase{"170.00", 0, 0, '.', '.', kRefuse}, KeyCase{"170.00", 9, 9, '.', '.', kRefuse},
        // With a selection the whole text counts, even where the caret stands before the mark.
        KeyCase{"12.50", 5, 0, '.', '.', kRefuse}, KeyCase{"12.50", 0, 5, '.', '.', kRefuse},
        KeyCase{"170.00", 3, 0, '.', '.', kRefuse}, KeyCase{"170.00", 3, 4, '.', '.', kRefuse},
        KeyCase{"170,00", 3, 1, ',', ',', kRefuse},
        // Digits and backspace before the mark go in as always.
        KeyCase{"170.00", 3, 3, '5', '.', kApply}, KeyCase{"170.00", 3, 3, kBackspace, '.', kApply},
        KeyCase{"12.50", 5, 0, '7', '.', kApply}));

TEST(KeyFilter, TheWholeTextCountsEvenWhenSelected) {
    Started s;
    s.set({FieldName::A}, "12.50");
    const Caret all{5, 0};
    int mark = '.';
    EXPECT_EQ(s.calc.key_press({FieldName::A}, mark, all), KeyOutcome::refuse);
    EXPECT_EQ(s.platform.beeps, 1);
    int seven = '7';
    EXPECT_EQ(s.calc.key_press({FieldName::A}, seven, all), KeyOutcome::apply);
    EXPECT_EQ(s.platform.beeps, 1);
}

TEST(KeyFilter, SteppingOverTheMarkDoesNotBeep) {
    Started s;
    const FieldId b3{FieldName::B_length, 2};
    int mark = '.';
    EXPECT_EQ(s.calc.key_press(b3, mark, Caret{3, 3}), KeyOutcome::step_over);
    EXPECT_EQ(s.platform.beeps, 0);
}

// Texts with "." standing for the machine's mark and "," for the other one.
std::string marked(std::string text, char mark) {
    const char other = mark == '.' ? ',' : '.';
    for (char& c : text) {
        if (c == '.' || c == ',') {
            c = c == '.' ? mark : other;
        }
    }
    return text;
}

struct TypingCase {
    FieldId id;
    const char* keys;  // "." is the machine's mark, "," the other one
    const char* shown;
    int beeps;
    bool cascade = false;
};

class TypedDecimals : public ::testing::TestWithParam<std::tuple<TypingCase, char>> {};

TEST_P(TypedDecimals, GiveTheNumberTyped) {
    const auto& [c, mark] = GetParam();
    Started s(mark);
    if (c.cascade) {
        s.calc.click_option(kCascadeBridling);
    }
    ASSERT_TRUE(type_keys(s.calc, c.id, marked(c.keys, mark)));
    EXPECT_EQ(s.text(c.id), marked(c.shown, mark)) << control_name(c.id) << " " << c.keys;
    EXPECT_EQ(s.platform.beeps, c.beeps) << control_name(c.id) << " " << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    BothMarks, TypedDecimals,
    ::testing::Combine(
        ::testing::Values(
            TypingCase{{FieldName::B_length, 2}, "170.5", "170.50", 0},
            TypingCase{{FieldName::A_length, 0}, "99..5", "99.50", 1},
            TypingCase{{FieldName::A_length, 0}, "170.5.5", "170.55", 1},
            // A mark typed over the whole text is refused while the text holds one.
            TypingCase{{FieldName::C_length, 5}, ".5", "5.00", 1},
            TypingCase{{FieldName::A_length, 3}, "170,5", "170.50", 0},  // the other mark
            TypingCase{{FieldName::A}, "150,5", "150.50", 0},
            TypingCase{{FieldName::A}, "1,5.5", "1.55", 1},
            TypingCase{{FieldName::handle, 0}, "3.25", "3.25", 0},
            TypingCase{{FieldName::B_pri}, "90.5", "90.50", 0, true},
            TypingCase{{FieldName::A}, "12.5.", "12.50", 1}),  // rewritten on leaving only
        ::testing::Values('.', ',')));

struct PasteCase {
    FieldId id;
    const char* text;   // "." is the machine's mark, "," the other one
    const char* shown;  // what the field shows while the focus is still in it
    const char* value;  // what the kite works with meanwhile
    const char* left;   // what the field shows once left
};

class Paste : public ::testing::TestWithParam<std::tuple<PasteCase, char>> {};

// A pasted text reaches the field without the key filter: anything but a number the user could
// have typed empties the field, and the field's commit refills it as it refills an emptied field:
// the kite has the value at once, the field shows it on leaving.
TEST_P(Paste, OfAnythingButATypedNumberEmptiesTheField) {
    const auto& [c, mark] = GetParam();
    Started s(mark);
    ASSERT_TRUE(s.calc.paste(c.id, marked(c.text, mark)));
    EXPECT_EQ(s.calc.shown_text(c.id), marked(c.shown, mark))
        << control_name(c.id) << " " << c.text;
    EXPECT_EQ(s.text(c.id), marked(c.value, mark)) << control_name(c.id) << " " << c.text;
    s.calc.leave(c.id);
    EXPECT_EQ(s.calc.shown_text(c.id), marked(c.left, mark)) << control_name(c.id) << " " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    BothMarks, Paste,
    ::testing::Combine(
        ::testing::Values(PasteCase{{FieldName::A}, "12.5", "12.5", "12.5", "12.50"},
                          PasteCase{{FieldName::A}, "abc", "", "", "138.00"},
                          PasteCase{{FieldName::A}, "-5", "", "", "138.00"},
                          // Pasted text is not a typed key: the other mark is no number here.
                          PasteCase{{FieldName::A}, "12,5", "", "", "138.00"},
                          PasteCase{{FieldName::A}, " 12", "", "", "138.00"},
                          PasteCase{{FieldName::A}, ".", "", "", "138.00"},
                          PasteCase{{FieldName::B_B}, "1e5", "", "", "23.00"},
                          PasteCase{{FieldName::B_B}, "abc", "", "", "23.00"},
                          PasteCase{{FieldName::B_length, 2}, "12.5", "12.5", "12.50", "12.50"},
                          PasteCase{{FieldName::B_length, 2}, "abc", "", "150.39", "150.39"},
                          PasteCase{{FieldName::B_length, 2}, "-5", "", "150.39", "150.39"},
                          PasteCase{{FieldName::A_length, 0}, "12,5", "", "162.90", "162.90"},
                          PasteCase{{FieldName::handle, 0}, "x", "", "25.00", "25.00"},
                          PasteCase{{FieldName::handle, 0}, "-5", "", "25.00", "25.00"}),
        ::testing::Values('.', ',')));

}  // namespace
}  // namespace hxr4c::test

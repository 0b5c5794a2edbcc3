// The state file: written, read back and brought back into another calculator, it gives the same
// kite exactly (the same file again, the same dimension file, the same 3D world, one step Undo
// takes back); a file that is damaged in any way is refused with its reason, the kite untouched.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/commands/model_3d.h"
#include "app/state_file.h"
#include "support/fixtures.h"
#include "support/random_user.h"

namespace hxr4c::test {
namespace {

// Writes the calculator's current state as text with the kite's own decimal mark, so two kites can
// be compared by the text each would save.
std::string state_of(Started& s) { return state_text(s.calc.state(), s.kite().mark); }

// The dimension file and the 3D world the calculator writes now.
std::pair<std::string, std::string> files_of(Started& s) {
    // The export takes its path from the queued next file, so the path must be queued before the
    // click; both files are then read back by path from the recording platform's files.
    s.platform.next_files = {"/kite.HXR4C.txt"};
    s.calc.export_Click();
    save_vrml_world(s.calc, s.platform, "/kite.wrl");
    return {s.platform.files["/kite.HXR4C.txt"], s.platform.files["/kite.wrl"]};
}

// One combination of decimal mark, bridling mode and seed, each giving a different kite reached by
// random steps.
struct RoundTripCase {
    char mark;
    int mode;
    std::uint32_t seed;
};

class StateRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The kite reached after 40 tame random steps is written, read back with the same mark and brought
// back into a fresh calculator; the restored kite must write the same text, show the same texts
// and export the same dimension file and 3D world.
TEST_P(StateRoundTrip, GivesTheSameFileAndTheSameKite) {
    const auto [mark, mode, seed] = GetParam();
    Started original(mark);
    original.calc.click_option(mode);
    SeededChoices choices(seed);
    RandomUser user(original.calc, choices, Wildness::tame);
    for (int i = 0; i < 40; ++i) {
        user.step();
    }
    // A is left before the state is written, so the written state is taken after that field's
    // commit and both kites are compared from the same point.
    original.calc.leave({FieldName::A});
    const std::string written = state_of(original);

    Started restored(mark);
    // The reader is given the same mark the text was written with; a file whose mark differs is
    // refused (see the "decimal mark" case below).
    auto read = read_state_text(written, DecimalMark(mark));
    // On failure the variant holds the reader's reason, which is printed with the failed
    // assertion.
    ASSERT_TRUE(std::holds_alternative<CalculatorState>(read)) << std::get<std::string>(read);
    restored.calc.bring_back(std::get<CalculatorState>(read));
    // Writing the restored kite again gives the very same text, so nothing was lost, changed or
    // reordered on the way.
    EXPECT_EQ(state_of(restored), written);
    EXPECT_EQ(restored.all_texts(), original.all_texts());
    EXPECT_EQ(files_of(restored), files_of(original));
}

// Two marks, two bridling modes and four seeds: 2 × 2 × 4 = 16 cases.
std::vector<RoundTripCase> round_trip_cases() {
    std::vector<RoundTripCase> cases;
    for (const char mark : {'.', ','}) {
        for (const int mode : {kStandardBridling, kCascadeBridling}) {
            for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
                cases.push_back({mark, mode, seed});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RandomKites, StateRoundTrip, testing::ValuesIn(round_trip_cases()));

// Bringing back a state is recorded as a single step: one undo returns to the state before it, and
// one redo gives the brought-back state again.
TEST(BringingBack, IsOneStepThatUndoTakesBack) {
    Started kept;
    // The kept kite's counts and size differ from the other kite's, so equality after bringing
    // back shows the state was really taken over.
    kept.calc.bridle_counts_ok("7", "5");
    kept.set({FieldName::A}, "150");
    const CalculatorState wanted = kept.calc.state();

    Started s;
    s.set({FieldName::B_B}, "30");
    const CalculatorState before = s.calc.state();
    s.calc.bring_back(wanted);
    EXPECT_EQ(s.calc.state(), wanted);
    ASSERT_TRUE(s.calc.undo());
    EXPECT_EQ(s.calc.state(), before);
    ASSERT_TRUE(s.calc.redo());
    EXPECT_EQ(s.calc.state(), wanted);
}

// B_length[2] is typed into and not left when the kept state is brought back; the typed text is
// committed first, as a step of its own.
TEST(BringingBack, LeavesTheFieldBeingTypedInFirst) {
    Started kept;
    kept.set({FieldName::A}, "150");
    Started s;
    s.calc.edit({FieldName::B_length, 2}, "120");
    s.calc.bring_back(kept.calc.state());
    EXPECT_EQ(s.kite().form, kept.kite().form);
    // Undo goes back to the typed length, left and redrawn, then to the start-up kite.
    ASSERT_TRUE(s.calc.undo());
    // The first undo lands on the committed typed length, shown with two decimals as "120.00".
    EXPECT_EQ(s.text({FieldName::B_length, 2}), "120.00");
    ASSERT_TRUE(s.calc.undo());
    // The second undo reaches the start-up kite, compared with a freshly started calculator's
    // form.
    EXPECT_EQ(s.kite().form, *Started().calc.state().form);
}

// The help file is not carried in the state text: it reads back empty, and bringing back keeps the
// one this calculator already had.
TEST(BringingBack, KeepsThisProgramsHelpFile) {
    Started s;
    const std::string help = s.kite().model.help_file;
    auto read = read_state_text(state_of(s), s.kite().mark);
    ASSERT_TRUE(std::holds_alternative<CalculatorState>(read));
    EXPECT_TRUE(std::get<CalculatorState>(read).model->help_file.empty());
    s.calc.bring_back(std::get<CalculatorState>(read));
    EXPECT_EQ(s.kite().model.help_file, help);
}

// The lengths measured on the built kite travel with it, and undo, which walks the kite's own
// history, leaves them; a kite without them writes no such part.
TEST(BringingBack, TheMeasuredLengthsComeBackWithTheKite) {
    Started kept;
    kept.set({FieldName::A}, "150");
    // Before any lengths are kept, the written state has no "measured" part at all.
    EXPECT_EQ(state_of(kept).find("\"measured\""), std::string::npos);
    // Measured lengths are kept by line name, here A3 and C5.
    kept.calc.keep_measured_lengths({{"A3", 172.5}, {"C5", 140.25}});
    const std::string written = state_of(kept);
    auto read = read_state_text(written, kept.kite().mark);
    ASSERT_TRUE(std::holds_alternative<CalculatorState>(read)) << std::get<std::string>(read);

    Started s;
    s.calc.bring_back(std::get<CalculatorState>(read));
    EXPECT_EQ(s.calc.measured_lengths(), kept.calc.measured_lengths());
    EXPECT_EQ(state_of(s), written);
    // Undo walks the kite's history only, so the measured lengths brought back stay after it.
    ASSERT_TRUE(s.calc.undo());
    EXPECT_EQ(s.calc.measured_lengths(), kept.calc.measured_lengths());
}

// A field typed into and not yet left comes back typed into, as typed: the kite works with it as
// it did, and leaving it commits it as one more step after the kept kite's.
TEST(BringingBack, TheFieldBeingTypedInIsTypedInAgain) {
    Started kept;
    kept.calc.edit({FieldName::A_length, 4}, "345");
    // The recorded state holds no typing, so the field being typed in is set on it by hand before
    // writing.
    CalculatorState state = kept.calc.recorded_state();
    state.typing = kept.calc.typing();
    const std::string written = state_text(state, kept.kite().mark);
    auto read = read_state_text(written, kept.kite().mark);
    ASSERT_TRUE(std::holds_alternative<CalculatorState>(read)) << std::get<std::string>(read);
    // The read state names the same field and holds the text exactly as typed, not formatted.
    EXPECT_EQ(std::get<CalculatorState>(read).typing, (TypedText{{FieldName::A_length, 4}, "345"}));

    Started s;
    s.calc.bring_back(std::get<CalculatorState>(read));
    EXPECT_EQ(s.calc.typing(), kept.calc.typing());
    EXPECT_EQ(s.calc.shown_text({FieldName::A_length, 4}), "345");
    EXPECT_EQ(s.kite().form, kept.kite().form);
    // Both calculators leave the field, and both commits must give the same form.
    s.calc.leave({FieldName::A_length, 4});
    kept.calc.leave({FieldName::A_length, 4});
    EXPECT_EQ(s.text({FieldName::A_length, 4}), "345.00");
    EXPECT_EQ(s.kite().form, kept.kite().form);
    // One undo takes back the commit and returns to the kept kite, whose form equals the start-up
    // kite's because its edit was never committed.
    ASSERT_TRUE(s.calc.undo());
    EXPECT_EQ(s.kite().form, *Started().calc.state().form);
    // A state kept between fields has no such part.
    EXPECT_EQ(state_of(s).find("\"typing\""), std::string::npos);
}

// A kept file with one part replaced and its checksum made right again: what the reader meets
// when the checksum alone cannot tell (a newer writer, a bug).
std::string with_checksum_fixed(const nlohmann::json& doc) { return with_checksum(doc.dump()); }

// Names the case for the test name, turns a good state text into a damaged one, and gives a part
// the refusal message must contain.
struct BadFile {
    const char* what;
    std::function<std::string(const std::string&)> damage;
    const char* reason;  // a part of the message
};

class RefusedStateFile : public testing::TestWithParam<BadFile> {};

// Each damaged file must be refused: restore_file returns false, the state is unchanged, and
// exactly one message names both the path and the reason.
TEST_P(RefusedStateFile, IsNamedWithItsReasonAndTheKiteStays) {
    Started s;
    s.set({FieldName::A}, "150");
    const std::string good = state_of(s);
    Started other;
    // The other kite is set to a different size, so a damaged file accepted by mistake would show
    // as a changed state.
    other.set({FieldName::A}, "160");
    const CalculatorState before = other.calc.state();
    other.platform.files["/kept/session.json"] = GetParam().damage(good);

    EXPECT_FALSE(other.calc.restore_file("/kept/session.json"));
    EXPECT_EQ(other.calc.state(), before);
    ASSERT_EQ(other.platform.messages.size(), 1U);
    const std::string& message = other.platform.messages[0];
    EXPECT_NE(message.find("/kept/session.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    // Undo still goes back to what the user did before.
    ASSERT_TRUE(other.calc.undo());
    // The one undo takes back the commit of A at 160, so the refused restore added no step to the
    // history.
    EXPECT_EQ(other.text(FieldName::A), Started().text(FieldName::A));
}

// Parses a good state text so a case can change one part of it as JSON.
nlohmann::json parsed(const std::string& text) { return nlohmann::json::parse(text); }

INSTANTIATE_TEST_SUITE_P(
    Damages, RefusedStateFile,
    testing::Values(
        BadFile{"truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); },
                "cut short"},
        BadFile{"not JSON", [](const std::string&) { return std::string("A\t138,00\r\n"); },
                "not JSON"},
        BadFile{"empty", [](const std::string&) { return std::string(); }, "cut short"},
        BadFile{"a number beyond a double",
                [](const std::string&) { return std::string("{\"format\": 1e999}"); },
                "too large to read"},
        BadFile{"huge", [](const std::string& t) { return t + std::string(kMaxStateBytes, ' '); },
                "too large"},
        BadFile{"edited by hand",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // The text of A is changed but the checksum is left as it was, and dump(1)
                    // also changes the layout, so the checksum no longer matches.
                    doc["fields"]["A"]["text"] = "160.00";
                    return doc.dump(1);
                },
                "checksum"},
        BadFile{"another version",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // With the checksum made right again, only the version check can refuse this
                    // file.
                    doc["version"] = kStateVersion + 1;
                    return with_checksum_fixed(doc);
                },
                "another version"},
        BadFile{"another decimal mark",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // The mark written in the file differs from the mark the reading calculator
                    // expects, and the checksum is fixed so only that check can refuse it.
                    doc["decimal_mark"] = ",";
                    return with_checksum_fixed(doc);
                },
                "decimal mark"},
        BadFile{"another program's JSON", [](const std::string&) { return std::string("[1,2]"); },
                "not a state"},
        BadFile{"a field missing",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // Fields are keyed by name with their index in brackets, and the message must
                    // name the missing one.
                    doc["fields"].erase("C_length[7]");
                    return with_checksum_fixed(doc);
                },
                "C_length[7]"},
        BadFile{"a count out of its row",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // 40 lies outside any count the B row allows.
                    doc["model"]["B_bridles"] = 40;
                    return with_checksum_fixed(doc);
                },
                "B_bridles"},
        BadFile{"a list of the wrong length",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // Removing the first reference length leaves the list one short of what the
                    // counts ask for.
                    doc["model"]["A_length_ref"].erase(0);
                    return with_checksum_fixed(doc);
                },
                "A_length_ref"},
        BadFile{"a measured length that is no length",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // A negative length is no length, and the message names the line it belongs
                    // to.
                    doc["measured"] = {{"A3", -2}};
                    return with_checksum_fixed(doc);
                },
                "measured length of A3"},
        BadFile{"measured lengths that are no table",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // A plain string stands where a table of lengths is read.
                    doc["measured"] = "A3";
                    return with_checksum_fixed(doc);
                },
                "measured lengths"},
        BadFile{"a typed field that is no field",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // The typed field's name names no field of the form.
                    doc["typing"] = {{"field", "Z[3]"}, {"text", "12"}};
                    return with_checksum_fixed(doc);
                },
                "Z[3]"},
        BadFile{"a typed text that is no text",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // The typed text is a number rather than a string.
                    doc["typing"] = {{"field", "A"}, {"text", 12}};
                    return with_checksum_fixed(doc);
                },
                "typed text"},
        BadFile{"a drawing operation unknown",
                [](const std::string& t) {
                    auto doc = parsed(t);
                    // "circle" is no drawing operation the reader knows.
                    doc["picture"].push_back({"circle", 1, 2, 3});
                    return with_checksum_fixed(doc);
                },
                "drawing operation"}),
    [](const testing::TestParamInfo<BadFile>& info) {
        // Test names allow only letters, digits and underscores, so every other character becomes
        // '_': "another program's JSON" gives "another_program_s_JSON".
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A path with no file behind it is refused the same way, with one message naming the path.
TEST(RefusedStateFile, AFileThatCannotBeReadIsNamed) {
    Started s;
    EXPECT_FALSE(s.calc.restore_file("/no/such/session.json"));
    ASSERT_EQ(s.platform.messages.size(), 1U);
    EXPECT_NE(s.platform.messages[0].find("/no/such/session.json"), std::string::npos);
}

}  // namespace
}  // namespace hxr4c::test

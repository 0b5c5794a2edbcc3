#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "app/commands/workshop_files.h"
#include "support/fixtures.h"
#include "wing_model/design_form.h"
#include "wing_model/number_text.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c::test {

namespace {

// The dimension file's values by their labels: "A3 =" gives "170.40".
std::map<std::string, std::string> exported_values(Started& s) {
    s.platform.next_files = {"/k/kite.HXR4C.txt"};
    s.calc.export_Click();
    std::istringstream file(s.platform.files.at("/k/kite.HXR4C.txt"));
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(file, line)) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            const size_t end = line.find_first_of("\t\r", tab + 1);
            values[line.substr(0, tab)] = line.substr(tab + 1, end - tab - 1);
        }
    }
    return values;
}

struct Kind {
    char mark;
    bool cascade;
    const char* C_bridles;
    const char* B_bridles;
};

std::string case_name(const testing::TestParamInfo<Kind>& info) {
    const Kind& k = info.param;
    return std::string(k.cascade ? "cascade" : "standard") + "_C" + k.C_bridles + "_B" +
           k.B_bridles + (k.mark == ',' ? "_comma" : "_point");
}

std::vector<Kind> every_kind() {
    std::vector<Kind> kinds;
    for (const char mark : {'.', ','}) {
        for (const bool cascade : {false, true}) {
            for (const char* c : {"5", "6", "7", "8"}) {
                for (const char* b : {"4", "5", "6"}) {
                    kinds.push_back({mark, cascade, c, b});
                }
            }
        }
    }
    return kinds;
}

// A started kite of that kind, redrawn as the window redraws after each change.
void prepare(Started& s, const Kind& kind) {
    ASSERT_TRUE(s.calc.bridle_counts_ok(kind.C_bridles, kind.B_bridles));
    if (kind.cascade) {
        ASSERT_TRUE(s.calc.click_option(kCascadeBridling));
    }
    s.calc.plot_Click();
}

class CuttingListOfEveryKite : public testing::TestWithParam<Kind> {};

// A kite whose profiles cannot be solved in cascade bridling has no known secondary lengths: its
// list is refused with a message, and nothing is written.
bool refused_unsolved(Started& s) {
    if (s.kite().form.standard_bridling() || s.calc.run_complete()) {
        return false;
    }
    EXPECT_FALSE(save_cutting_list(s.calc, s.platform, "/k/list.csv", WorkshopSettings{}));
    EXPECT_TRUE(s.platform.files.empty());
    EXPECT_EQ(s.platform.messages.size(), 1u);
    return true;
}

}  // namespace

TEST_P(CuttingListOfEveryKite, FinishedLengthsAreTheWindowsAndTheDimensionFilesTexts) {
    const Kind kind = GetParam();
    Started s(kind.mark);
    prepare(s, kind);
    if (refused_unsolved(s)) {
        return;
    }
    const auto file = exported_values(s);
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
    size_t n = 0;
    for (const Row row : kRows) {
        const std::string letter(1, row_letter(row));
        if (kind.cascade) {
            for (; n < list.lines.size() && list.lines[n].kind == LineKind::primary; ++n) {
                EXPECT_EQ(list.lines[n].name.substr(0, 9), letter + " primary");
                EXPECT_EQ(list.lines[n].finished, file.at(letter + " primary ="));
                EXPECT_EQ(list.lines[n].finished, s.text(primary_field(row)));
            }
        }
        for (int i = 0; i < s.kite().model.bridles(row); ++i, ++n) {
            ASSERT_LT(n, list.lines.size());
            const CutLine& line = list.lines[n];
            const std::string number = std::to_string(i + 1);
            const std::string label = letter + (kind.cascade ? " secondary" : "") + number + " =";
            EXPECT_EQ(line.finished, file.at(label)) << line.name;
            EXPECT_EQ(line.finished, s.text({length_field(row), i})) << line.name;
            EXPECT_EQ(line.brake, s.check({brake_check(row), i}).value == 1) << line.name;
            EXPECT_EQ(line.quantity, 2);
        }
    }
    const TextField& handle = s.field({FieldName::handle, 0});
    ASSERT_EQ(list.lines.size(), n + (handle.visible ? 1 : 0));
    if (handle.visible) {
        EXPECT_EQ(list.lines.back().name, "handle");
        EXPECT_EQ(list.lines.back().finished, handle.text);
    }
    EXPECT_EQ(list.standard_bridling, !kind.cascade);
    EXPECT_EQ(list.master_size, s.text(FieldName::A));
    EXPECT_EQ(list.surface, s.text(FieldName::surface));
}

TEST_P(CuttingListOfEveryKite, TheCsvHoldsEveryLineInTheMachinesNotation) {
    const Kind kind = GetParam();
    Started s(kind.mark);
    prepare(s, kind);
    if (refused_unsolved(s)) {
        return;
    }
    s.platform.next_files = {"/k/list.csv"};
    cutting_list_Click(s.calc, s.platform);
    const std::string& csv = s.platform.files.at("/k/list.csv");
    const char separator = kind.mark == ',' ? ';' : ',';
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{}, Materials{});
    for (const CutLine& line : list.lines) {
        EXPECT_FALSE(line.line_chosen.empty()) << line.name;
        EXPECT_NE(line.load.find(kind.mark), std::string::npos) << line.load;
        std::string record;
        for (const std::string& field : line_record(line)) {
            record += (record.empty() ? "" : std::string(1, separator)) + field;
        }
        EXPECT_NE(csv.find("\n" + record + "\r\n"), std::string::npos) << record;
        EXPECT_NE(line.finished.find(kind.mark), std::string::npos) << line.finished;
        EXPECT_NE(line.cut.find(kind.mark), std::string::npos) << line.cut;
    }
    EXPECT_EQ(csv.find(kind.mark == ',' ? "\n162.90" : "\n162,90"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kites, CuttingListOfEveryKite, testing::ValuesIn(every_kind()), case_name);

TEST(CuttingListLengths, TheCutLengthIsTheFinishedLengthAndBothEndsAllowances) {
    Started s(',');
    WorkshopSettings settings;
    settings.allowance_cm = {4.5, 2.25, 7.0, 1.5, 0.0};
    settings.line_ends["A3"] = {LineEnd::splice, LineEnd::none};
    settings.line_ends["handle"] = {LineEnd::larks_head, LineEnd::sewn_loop};
    const CuttingList list = cutting_list(s.calc, settings);
    for (const CutLine& line : list.lines) {
        const double finished = *parse_number(line.finished, ',');
        const double expected =
            finished + settings.allowance(line.ends.upper) + settings.allowance(line.ends.lower);
        ASSERT_TRUE(line.cut_cm.has_value());
        EXPECT_DOUBLE_EQ(*line.cut_cm, expected) << line.name;
        EXPECT_EQ(line.cut, format_length(expected, ',')) << line.name;
    }
    const auto named = [&](const std::string& name) {
        return *std::find_if(list.lines.begin(), list.lines.end(),
                             [&](const CutLine& l) { return l.name == name; });
    };
    EXPECT_EQ(named("A1").ends, (LineEnds{LineEnd::sewn_loop, LineEnd::knot}));
    EXPECT_EQ(named("A1").cut, "169,65");  // 162,90 + 2,25 + 4,5
    EXPECT_EQ(named("A3").ends, (LineEnds{LineEnd::splice, LineEnd::none}));
    EXPECT_EQ(named("A3").cut, "177,40");     // 170,40 + 7
    EXPECT_EQ(named("handle").cut, "28,75");  // 25,00 + 1,5 + 2,25
}

TEST(CuttingListOfAnUnsolvedKite, StandardBridlingStillListsTheTypedLengths) {
    Started s;
    // A C bridle far too short to reach the canopy: neither mode can solve the kite.
    s.set({FieldName::C_length, 0}, "5");
    s.calc.plot_Click();
    s.calc.click_option(kCascadeBridling);
    s.calc.plot_Click();
    ASSERT_FALSE(s.calc.run_complete());
    ASSERT_TRUE(refused_unsolved(s));
    s.calc.click_option(kStandardBridling);
    s.calc.plot_Click();
    EXPECT_TRUE(save_cutting_list(s.calc, s.platform, "/k/list.csv", WorkshopSettings{}));
}

TEST(CuttingListLengths, CascadePrimariesAreKnottedAndCarryTheirBridles) {
    Started s;
    s.calc.click_option(kCascadeBridling);
    s.calc.plot_Click();
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
    const CutLine& first = list.lines.front();
    EXPECT_EQ(first.name, "A primary 1");
    EXPECT_EQ(first.carries, "A1 + A2");
    EXPECT_EQ(first.ends, (LineEnds{LineEnd::knot, LineEnd::knot}));
    EXPECT_EQ(first.cut, "96.50");  // 88.50 and two knots of 4
}

TEST(CuttingListGroups, EqualCutsAreOneGroupAndEveryLineIsCountedOnce) {
    for (const bool cascade : {false, true}) {
        Started s;
        if (cascade) {
            s.calc.click_option(kCascadeBridling);
            s.calc.plot_Click();
        }
        const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
        const int lines = std::accumulate(list.lines.begin(), list.lines.end(), 0,
                                          [](int n, const CutLine& l) { return n + l.quantity; });
        const int grouped = std::accumulate(list.groups.begin(), list.groups.end(), 0,
                                            [](int n, const CutGroup& g) { return n + g.count; });
        EXPECT_EQ(grouped, lines);
        std::multiset<std::string> names;
        std::set<std::string> cuts;
        for (const CutGroup& group : list.groups) {
            EXPECT_TRUE(cuts.insert(group.cut).second) << group.cut;
            names.insert(group.names.begin(), group.names.end());
            for (const std::string& name : group.names) {
                const auto line = std::find_if(list.lines.begin(), list.lines.end(),
                                               [&](const CutLine& l) { return l.name == name; });
                EXPECT_EQ(line->cut, group.cut) << name;
            }
        }
        EXPECT_EQ(names.size(), list.lines.size());
        for (const CutLine& line : list.lines) {
            EXPECT_EQ(names.count(line.name), 1u) << line.name;
        }
        for (size_t g = 1; g < list.groups.size(); ++g) {
            EXPECT_GT(*parse_number(list.groups[g - 1].cut, '.'),
                      *parse_number(list.groups[g].cut, '.'));
        }
    }
    Started s;
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
    const auto group = std::find_if(list.groups.begin(), list.groups.end(),
                                    [](const CutGroup& g) { return g.cut == "177.40"; });
    ASSERT_NE(group, list.groups.end());
    EXPECT_EQ(group->count, 4);  // A3 and A4, on both sides
    EXPECT_EQ(group->names, (std::vector<std::string>{"A3", "A4"}));
}

TEST(CuttingListMarks, ALengthTheProfileCannotTakeIsMarkedEverywhere) {
    Started s;
    s.set({FieldName::A_length, 5}, "50");
    ASSERT_EQ(s.field({FieldName::A_length, 5}).color, kRed);
    s.platform.next_files = {"/k/list.csv"};
    cutting_list_Click(s.calc, s.platform);
    const CuttingList list = cutting_list(s.calc, WorkshopSettings{});
    for (const CutLine& line : list.lines) {
        EXPECT_EQ(line.red, line.name == "A6") << line.name;
    }
    const std::string& csv = s.platform.files.at("/k/list.csv");
    EXPECT_NE(csv.find("\nA6,bridle,,,red: impossible,2,50.00,"), std::string::npos);
    EXPECT_NE(csv.find("\n57.00,2,A6,red: impossible\r\n"), std::string::npos);
}

TEST(CuttingListCommand, SavesByTheChosenNameOrFilterAndKeepsTheKite) {
    struct Case {
        std::string chosen;
        int filter;
        std::string saved;  // empty: nothing saved, and a message
        std::string bytes;
    };
    for (const Case& c : std::vector<Case>{{"/k/list.CSV", 0, "/k/list.CSV", ""},
                                           {"/k/list.pdf", 0, "/k/list.pdf", "pdf list"},
                                           {"/k/list", 2, "/k/list.pdf", "pdf list"},
                                           {"/k/list", 1, "/k/list.csv", ""},
                                           {"/k/list.txt", 0, "", ""}}) {
        Started s;
        const Form before = s.kite().form;
        s.platform.next_files = {c.chosen};
        s.platform.chosen_filter = c.filter;
        cutting_list_Click(s.calc, s.platform);
        EXPECT_EQ(s.kite().form, before) << c.chosen;
        if (c.saved.empty()) {
            EXPECT_TRUE(s.platform.files.empty());
            EXPECT_EQ(s.platform.messages.size(), 1u);
            continue;
        }
        ASSERT_EQ(s.platform.files.count(c.saved), 1u) << c.chosen;
        if (!c.bytes.empty()) {
            EXPECT_EQ(s.platform.files[c.saved], c.bytes);
        } else {
            EXPECT_EQ(s.platform.files[c.saved].rfind("\xEF\xBB\xBF", 0), 0u);
        }
        EXPECT_TRUE(s.platform.messages.empty());
    }
}

TEST(CuttingListCommand, AFileThatCannotBeWrittenIsNamedInAMessage) {
    for (const std::string path : {"/k/list.csv", "/k/list.pdf", "/k/profile.svg"}) {
        Started s;
        s.platform.unwritable = {path};
        s.platform.next_files = {path};
        if (path.ends_with(".svg")) {
            profile_picture_Click(s.calc, s.platform);
        } else {
            cutting_list_Click(s.calc, s.platform);
        }
        EXPECT_TRUE(s.platform.files.empty());
        ASSERT_EQ(s.platform.messages.size(), 1u);
        EXPECT_NE(s.platform.messages[0].find(path + ": Permission denied"), std::string::npos);
        EXPECT_EQ(s.kite().form.caption, kWindowCaption);
    }
}

TEST(ProfilePictureCommand, DrawsTheLastRedrawWithItsCaptionsAndMeasures) {
    Started s;
    s.platform.next_files = {"/k/profile.SVG", "/k/profile", ""};
    profile_picture_Click(s.calc, s.platform);
    s.platform.chosen_filter = 2;
    profile_picture_Click(s.calc, s.platform);
    profile_picture_Click(s.calc, s.platform);
    EXPECT_EQ(s.platform.files.at("/k/profile.SVG"), "svg picture");
    EXPECT_EQ(s.platform.files.at("/k/profile.png"), "png picture");
    EXPECT_EQ(s.platform.files.size(), 2u);
    ASSERT_EQ(s.platform.pictures.size(), 2u);
    const ProfilePicture& picture = s.platform.pictures[0];
    EXPECT_EQ(picture.drawing.ops(), s.calc.picture().ops());
    ASSERT_EQ(picture.captions.size(), 1u);  // only row A is shown after start-up
    EXPECT_EQ(picture.captions[0].text, "A profile");
    EXPECT_EQ(picture.captions[0].color, (Rgb{210, 210, 0}));
    EXPECT_EQ(picture.aoa, "AoA = " + s.text(FieldName::AoA));
    EXPECT_EQ(picture.thickness, "Thickness = " + s.text(FieldName::Thickness));
    EXPECT_EQ(s.kite().form.caption, kWindowCaption);
}

TEST(ProfilePictureCommand, AnAspectComesFromTheDrawingsRectangle) {
    Started s;
    const auto aspect = drawing_aspect(s.calc.picture());
    ASSERT_TRUE(aspect.has_value());
    // A margin of a thirtieth of the width above and below: the width over the height is 15 / 16.
    EXPECT_NEAR(*aspect, 15.0 / 16.0, 1e-9);
    EXPECT_FALSE(drawing_aspect(DisplayList{}).has_value());
}

}  // namespace hxr4c::test

// Two kites compared: a kite with itself differs in nothing; a larger master size scales every
// length and the lines to re-tie are the cutting lists' difference; a new mode or count adds and
// takes off lines; a damaged file says what the import says and leaves the kite as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "app/commands/workshop_files.h"
#include "app/explore/other_kite.h"
#include "app/state_file.h"
#include "dimension_file/file_text.h"
#include "support/fixtures.h"
#include "wing_model/number_text.h"

namespace hxr4c::test {
namespace {

const WorkshopSettings kCompareSettings{};

const CompareRow* compare_row_named(const KiteComparison& comparison, const std::string& name) {
    for (const CompareRow& row : comparison.rows) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

std::map<std::string, const LineToChange*> changed_lines_by_name(const KiteComparison& comparison) {
    std::map<std::string, const LineToChange*> lines;
    for (const LineToChange& line : comparison.lines) {
        lines[line.name] = &line;
    }
    return lines;
}

// The kite before the change against the kite after it.
KiteComparison compared_before_and_now(Started& s) {
    return compare_with(s.calc, "now", kite_before_changes(s.calc), kCompareSettings, true);
}

TEST(KiteCompare, AKiteAgainstItselfDiffersInNothing) {
    for (const bool cascade : {false, true}) {
        Started s;
        if (cascade) {
            ASSERT_TRUE(s.calc.click_option(kCascadeBridling));
        }
        s.platform.files["/k/same.HXR4C.txt"] = exported(s.calc);
        const auto from_file =
            read_other_dimension_file(s.calc, s.platform, {"/k/same.HXR4C.txt", "same.HXR4C.txt"});
        ASSERT_TRUE(from_file);
        const OtherKite now{"now", s.calc.state(), {}};
        for (const OtherKite* other : {&*from_file, &now}) {
            const KiteComparison comparison =
                compare_with(s.calc, "this", *other, kCompareSettings);
            EXPECT_TRUE(comparison.same()) << cascade << " " << other->name;
            EXPECT_TRUE(comparison.lines.empty());
            EXPECT_FALSE(comparison.lines_unknown);
            EXPECT_EQ(comparison.first_results.AoA, comparison.second_results.AoA);
            EXPECT_EQ(comparison.profiles.first, comparison.profiles.second);
            EXPECT_EQ(comparison_csv(comparison).find(",1,"), std::string::npos);
        }
        EXPECT_TRUE(s.platform.messages.empty());
    }
}

TEST(KiteCompare, ALargerMasterSizeScalesEveryLengthAndTheListsDifferenceIsRetied) {
    Started s;
    const double before_A = s.kite().number(FieldName::A);
    s.set({FieldName::A}, "150");
    const double ratio = 150 / before_A;
    const KiteComparison comparison = compared_before_and_now(s);
    EXPECT_EQ(comparison.first_name, kBeforeChanges);
    int scaled = 0;
    for (const CompareRow& row : comparison.rows) {
        // The handle is the same length for every size.
        if (row.kind != CompareRowKind::length || !row.first_value || row.name == "handle") {
            continue;
        }
        ASSERT_TRUE(row.second_value) << row.name;
        // Each text is rounded to 0.005 cm: the ratio holds within both roundings.
        EXPECT_NEAR(*row.second_value, *row.first_value * ratio, 0.005 * (1 + ratio)) << row.name;
        EXPECT_TRUE(row.differs) << row.name;
        ASSERT_TRUE(row.percent.starts_with("+") && row.percent.ends_with("%")) << row.percent;
        const auto percent = parse_number(row.percent.substr(1, row.percent.size() - 2), '.');
        ASSERT_TRUE(percent) << row.percent;
        // The same roundings, as a part of a short length, and the percent's own.
        EXPECT_NEAR(*percent, (ratio - 1) * 100,
                    100 * 0.005 * (1 + ratio) / *row.first_value + 0.005)
            << row.name;
        ++scaled;
    }
    EXPECT_GT(scaled, 20);
    EXPECT_FALSE(compare_row_named(comparison, "bridling")->differs);
    EXPECT_FALSE(compare_row_named(comparison, "C bridles")->differs);
    // The changed rows come first.
    const auto first_same = std::find_if(comparison.rows.begin(), comparison.rows.end(),
                                         [](const CompareRow& row) { return !row.differs; });
    EXPECT_TRUE(std::none_of(first_same, comparison.rows.end(),
                             [](const CompareRow& row) { return row.differs; }));

    // What the lists of the two kites say, line by line.
    s.calc.undo();
    const CuttingList before = cutting_list(s.calc, kCompareSettings);
    s.calc.redo();
    const CuttingList after = cutting_list(s.calc, kCompareSettings);
    ASSERT_EQ(before.lines.size(), after.lines.size());
    const auto lines = changed_lines_by_name(comparison);
    size_t retied = 0;
    for (size_t i = 0; i < before.lines.size(); ++i) {
        const CutLine& was = before.lines[i];
        const CutLine& is = after.lines[i];
        ASSERT_EQ(was.name, is.name);
        if (was.cut == is.cut) {
            EXPECT_FALSE(lines.contains(was.name)) << was.name;
            continue;
        }
        ++retied;
        ASSERT_TRUE(lines.contains(was.name)) << was.name;
        const LineToChange& line = *lines.at(was.name);
        const double change = *is.cut_cm - *was.cut_cm;
        EXPECT_EQ(line.change, LineChange::retie);
        EXPECT_EQ(line.difference, (change > 0 ? "+" : "") + format_fixed(change, 2, '.'));
        EXPECT_EQ(line.text, was.name + ": " + line.difference + " cm, re-tie");
    }
    EXPECT_EQ(retied, comparison.lines.size());
    EXPECT_GT(retied, 0U);
}

struct CompareModeCase {
    const char* name;
    std::function<void(Started&)> change;
    const char* row;  // the input row that differs
    const char* first;
    const char* second;
    std::function<bool(const std::string&)> added;  // the lines only the changed kite has
    std::function<bool(const std::string&)> missing;
};

class KiteCompareModes : public testing::TestWithParam<CompareModeCase> {};

TEST_P(KiteCompareModes, AddedAndMissingLinesAndTheChangedInput) {
    const CompareModeCase& c = GetParam();
    Started s;
    c.change(s);
    const KiteComparison comparison = compared_before_and_now(s);
    const CompareRow* row = compare_row_named(comparison, c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->differs);
    EXPECT_EQ(row->first, c.first);
    EXPECT_EQ(row->second, c.second);
    int added = 0;
    int missing = 0;
    for (const LineToChange& line : comparison.lines) {
        if (line.change == LineChange::added) {
            EXPECT_TRUE(c.added(line.name)) << line.name;
            EXPECT_TRUE(line.first_cut.empty());
            EXPECT_FALSE(line.second_cut.empty());
            ++added;
        } else if (line.change == LineChange::missing) {
            EXPECT_TRUE(c.missing(line.name)) << line.name;
            EXPECT_EQ(line.text, line.name + ": missing, take it off");
            ++missing;
        }
    }
    EXPECT_GT(added + missing, 0);
    // Swapped, what was added is missing.
    const KiteComparison swapped =
        compare_with(s.calc, "now", kite_before_changes(s.calc), kCompareSettings, false);
    int swapped_missing = 0;
    for (const LineToChange& line : swapped.lines) {
        swapped_missing += line.change == LineChange::missing ? 1 : 0;
    }
    EXPECT_EQ(swapped_missing, added);
}

bool is_C7_or_C8(const std::string& name) { return name == "C7" || name == "C8"; }

// "A1" to "C8": in cascade bridling primaries and secondaries take the bridles' place.
bool is_bridle(const std::string& name) {
    return name.size() <= 3 && name.find_first_of("ABC") == 0 && std::isdigit(name[1]) != 0;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KiteCompareModes,
    testing::Values(
        CompareModeCase{"cascade",
                        [](Started& s) { ASSERT_TRUE(s.calc.click_option(kCascadeBridling)); },
                        "bridling", kStandardWord, kCascadeWord,
                        [](const std::string& name) {
                            return name.find("primary") != std::string::npos ||
                                   name.find("secondary") != std::string::npos;
                        },
                        is_bridle},
        CompareModeCase{
            "C_6_to_8", [](Started& s) { ASSERT_TRUE(s.calc.bridle_counts_ok("8", "6")); },
            "C bridles", "6", "8", is_C7_or_C8, [](const std::string&) { return false; }}),
    [](const testing::TestParamInfo<CompareModeCase>& info) {
        return std::string(info.param.name);
    });

struct CompareDamageCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    bool read;  // the import runs to its end, its messages kept with the other kite
};

class KiteCompareDamaged : public testing::TestWithParam<CompareDamageCase> {};

TEST_P(KiteCompareDamaged, SaysWhatTheImportSaysAndLeavesTheKite) {
    const CompareDamageCase& c = GetParam();
    Started s;
    s.set({FieldName::A}, "150");
    const std::string bytes = c.damage(exported(s.calc));
    s.calc.undo();
    const CalculatorState before = s.calc.state();
    const bool could_undo = s.calc.can_undo();

    // What File > Import says of the same file on the same kite.
    Started importer;
    importer.platform.files["/k/d.HXR4C.txt"] = bytes;
    const bool imported = importer.calc.import_file({"/k/d.HXR4C.txt", "d.HXR4C.txt"});
    EXPECT_EQ(imported, c.read);

    s.platform.files["/k/d.HXR4C.txt"] = bytes;
    const auto other =
        read_other_dimension_file(s.calc, s.platform, {"/k/d.HXR4C.txt", "d.HXR4C.txt"});
    EXPECT_EQ(other.has_value(), c.read);
    if (c.read) {
        EXPECT_TRUE(s.platform.messages.empty());
        EXPECT_EQ(other->messages, importer.platform.messages);
        EXPECT_FALSE(other->messages.empty());
        EXPECT_EQ(compare_with(s.calc, "this", *other, kCompareSettings).rows.front().name, "A");
    } else if (importer.platform.messages.empty()) {
        EXPECT_EQ(s.platform.messages,
                  std::vector<std::string>{
                      "The dimension file d.HXR4C.txt ends before its last dimension."});
    } else {
        EXPECT_EQ(s.platform.messages, importer.platform.messages);
    }
    EXPECT_TRUE(s.calc.state() == before);
    EXPECT_EQ(s.calc.can_undo(), could_undo);

    s.platform.messages.clear();
    EXPECT_FALSE(read_other_dimension_file(s.calc, s.platform, {"/k/none.HXR4C.txt", "none"}));
    ASSERT_EQ(s.platform.messages.size(), 1U);
    EXPECT_TRUE(s.platform.messages[0].starts_with("The dimension file could not be read: "));
}

std::string with_line_replaced(const std::string& bytes, size_t index, const std::string& line) {
    std::vector<std::string> lines = crlf_lines(bytes);
    lines.at(index) = line;
    return join_crlf(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KiteCompareDamaged,
    testing::Values(CompareDamageCase{"not_a_dimension_file",
                                      [](const std::string& bytes) {
                                          return with_line_replaced(bytes, 0, "hello");
                                      },
                                      false},
                    CompareDamageCase{"cut_short",
                                      [](const std::string& bytes) {
                                          std::vector<std::string> lines = crlf_lines(bytes);
                                          lines.resize(20);
                                          return join_crlf(lines);
                                      },
                                      false},
                    CompareDamageCase{"a_count_of_13",
                                      [](const std::string& bytes) {
                                          std::vector<std::string> lines = crlf_lines(bytes);
                                          for (std::string& line : lines) {
                                              if (line.starts_with("A (center) bridles number =")) {
                                                  line = line.substr(0, line.find('\t') + 1) + "13";
                                              }
                                          }
                                          return join_crlf(lines);
                                      },
                                      false},
                    CompareDamageCase{"a_value_no_number",
                                      [](const std::string& bytes) {
                                          std::vector<std::string> lines = crlf_lines(bytes);
                                          for (std::string& line : lines) {
                                              if (line.starts_with("B =")) {
                                                  line = line.substr(0, line.find('\t') + 1) + "x";
                                                  break;
                                              }
                                          }
                                          return join_crlf(lines);
                                      },
                                      true}),
    [](const testing::TestParamInfo<CompareDamageCase>& info) {
        return std::string(info.param.name);
    });

TEST(KiteCompare, TheKiteBeforeMyChangesIsTheLastExportsAndTheCsvHoldsTheTable) {
    Started s;
    s.set({FieldName::A}, "150");
    s.platform.next_files.push_back("/k/kite.HXR4C.txt");
    s.calc.export_Click();
    s.set({FieldName::A}, "160");
    const KiteComparison comparison =
        compare_with(s.calc, "now", kite_before_changes(s.calc), kCompareSettings);
    const CompareRow& A = comparison.rows.front();
    EXPECT_EQ(A.name, "A");
    EXPECT_EQ(A.first, "160.00");
    EXPECT_EQ(A.second, "150.00");
    EXPECT_EQ(A.difference, "-10.00");
    EXPECT_EQ(A.percent, "-6.25%");
    const std::string csv = comparison_csv(comparison);
    EXPECT_TRUE(
        csv.starts_with("part,name,this,other,difference,percent,differs,change\n"
                        "input,A,160.00,150.00,-10.00,-6.25,1,\n"))
        << csv;
    for (const LineToChange& line : comparison.lines) {
        EXPECT_NE(csv.find("line," + line.name + "," + line.first_cut + "," + line.second_cut +
                           "," + line.difference + ",,1,re-tie\n"),
                  std::string::npos)
            << line.name;
    }
    // A comma as the decimal mark stays out of the CSV's numbers.
    Started comma(',');
    comma.set({FieldName::A}, "150");
    const std::string comma_csv = comparison_csv(compared_before_and_now(comma));
    EXPECT_NE(comma_csv.find("input,A,"), std::string::npos);
    EXPECT_EQ(comma_csv.find("\""), std::string::npos);
    EXPECT_NE(comma_csv.find(",150.00,"), std::string::npos);
}

TEST(KiteCompare, AKeptKiteIsReadAsReopenReadsIt) {
    Started s;
    s.set({FieldName::A}, "150");
    const std::string kept = state_text(s.calc.state(), s.kite().mark);
    s.calc.undo();
    const CalculatorState before = s.calc.state();
    s.platform.files["/kept/a.json"] = kept;
    const auto other = read_other_kept_kite(s.calc, s.platform, "/kept/a.json", "kept A 150");
    ASSERT_TRUE(other);
    const KiteComparison comparison = compare_with(s.calc, "this", *other, kCompareSettings);
    EXPECT_EQ(comparison.second_name, "kept A 150");
    EXPECT_EQ(comparison.rows.front().second, "150.00");
    EXPECT_TRUE(s.calc.state() == before);

    // A kept file changed by hand is refused as Reopen refuses it.
    s.platform.files["/kept/b.json"] = kept.substr(0, kept.size() / 2);
    EXPECT_FALSE(read_other_kept_kite(s.calc, s.platform, "/kept/b.json", "b"));
    ASSERT_EQ(s.platform.messages.size(), 1U);
    EXPECT_TRUE(s.platform.messages[0].starts_with("The kept kite /kept/b.json was not restored: "))
        << s.platform.messages[0];
    EXPECT_TRUE(s.calc.state() == before);
}

TEST(KiteCompare, ProfilesLieAtOneScale) {
    Started s;
    s.set({FieldName::A}, "200");
    const KiteComparison comparison = compared_before_and_now(s);
    std::vector<ScaleOp> scales;
    for (const DisplayList* drawing : {&comparison.profiles.first, &comparison.profiles.second}) {
        for (const DrawOp& op : drawing->ops()) {
            if (const auto* scale = std::get_if<ScaleOp>(&op)) {
                scales.push_back(*scale);
            }
        }
    }
    ASSERT_GE(scales.size(), 2U);
    for (const ScaleOp& scale : scales) {
        EXPECT_EQ(scale, scales.front());
    }
    // The larger kite's own rectangle is the one both take.
    const DisplayList& own = s.calc.picture();
    const auto found = std::find_if(own.ops().begin(), own.ops().end(), [](const DrawOp& op) {
        return std::holds_alternative<ScaleOp>(op);
    });
    ASSERT_NE(found, own.ops().end());
    const ScaleOp& big = std::get<ScaleOp>(*found);
    EXPECT_LE(scales.front().left, big.left);
    EXPECT_GE(scales.front().right, big.right);
}

}  // namespace
}  // namespace hxr4c::test

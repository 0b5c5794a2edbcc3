#include <gtest/gtest.h>

#include <memory>

#include "dimension_file/file_text.h"
#include "dimension_file/line_sink.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"

namespace hxr4c::test {

namespace {

struct Kind {
    int A;
    int B;
    int C;
    bool cascade;
};

std::string describe(const Kind& k, char mark) {
    return "A=" + std::to_string(k.A) + " B=" + std::to_string(k.B) + " C=" + std::to_string(k.C) +
           (k.cascade ? " cascade" : " standard") + " mark " + mark;
}

// A started calculator brought to the counts and the mode of `kind`: B and C through the
// bridle count dialog, A (which only an import changes) by importing a file with fewer A rows.
std::unique_ptr<Started> kite_of(const Kind& kind, char mark) {
    auto s = std::make_unique<Started>(mark);
    EXPECT_TRUE(s->calc.bridle_counts_ok(std::to_string(kind.C), std::to_string(kind.B)));
    s->calc.plot_Click();
    if (kind.A != 12) {
        DimensionSnapshot snapshot = take_snapshot(s->kite(), s->calc.results());
        RowSnapshot& a = snapshot.rows[0];
        a.length_std.resize(static_cast<size_t>(kind.A));
        a.upper_length.resize(static_cast<size_t>(kind.A));
        a.brake.resize(static_cast<size_t>(kind.A));
        StringLineSink sink;
        EXPECT_TRUE(write_dimension_file(sink, snapshot));
        const ReadResult read = read_into(s->calc, sink.bytes());
        EXPECT_EQ(read.outcome, ReadOutcome::complete);
        EXPECT_TRUE(read.messages.empty());
        EXPECT_EQ(s->kite().model.A_bridles, kind.A);
    }
    if (kind.cascade) {
        s->calc.click_option(kCascadeBridling);  // which redraws
    }
    return s;
}

// A fresh calculator in the same bridling mode, with `bytes` imported.
std::unique_ptr<Started> imported(const std::string& bytes, bool cascade, char mark) {
    auto s = std::make_unique<Started>(mark);
    if (cascade) {
        s->calc.click_option(kCascadeBridling);
    }
    const ReadResult read = read_into(s->calc, bytes);
    EXPECT_EQ(read.outcome, ReadOutcome::complete);
    EXPECT_EQ(read.messages, std::vector<std::string>{});
    return s;
}

// The same kite shown. A hidden bridle field keeps whatever it last showed, which depends on the
// order of the edits, not on the file: a count that shows it again gives it its length from its
// reference, so only the fields shown are compared by text.
void expect_same_kite(Started& expected, Started& actual) {
    for (const FieldId id : Form::all_fields()) {
        EXPECT_EQ(actual.field(id).visible, expected.field(id).visible) << control_name(id);
        if (expected.field(id).visible) {
            EXPECT_EQ(actual.text(id), expected.text(id)) << control_name(id);
        }
    }
    for (const CheckId id : Form::all_checks()) {
        EXPECT_EQ(actual.check(id).value, expected.check(id).value) << control_name(id);
    }
    for (const Row row : kRows) {
        EXPECT_EQ(actual.kite().model.bridles(row), expected.kite().model.bridles(row));
    }
}

std::vector<Kind> every_kind() {
    std::vector<Kind> kinds;
    for (int A = 1; A <= 12; ++A) {
        for (int B = 4; B <= 6; ++B) {
            for (int C = 5; C <= 8; ++C) {
                for (const bool cascade : {false, true}) {
                    kinds.push_back({A, B, C, cascade});
                }
            }
        }
    }
    return kinds;
}

}  // namespace

TEST(DimensionRoundTrip, ReadsBackEveryCountModeAndMarkUnchanged) {
    for (const Kind& kind : every_kind()) {
        for (const char mark : {'.', ','}) {
            SCOPED_TRACE(describe(kind, mark));
            const auto written = kite_of(kind, mark);
            const std::string bytes = exported(written->calc);
            ASSERT_EQ(crlf_lines(bytes).size(),
                      static_cast<size_t>(45 + 2 * (kind.A + kind.B + kind.C)));
            const auto read = imported(bytes, kind.cascade, mark);
            expect_same_kite(*written, *read);
            EXPECT_EQ(exported(read->calc), bytes);
            if (HasFailure()) {
                return;  // one combination's failures say it all
            }
        }
    }
}

TEST(DimensionRoundTrip, ReadsAFileWrittenWithTheOtherMark) {
    const Kind kinds[] = {{12, 6, 6, false}, {3, 4, 8, true}, {7, 5, 5, false}};
    for (const Kind& kind : kinds) {
        const auto point = kite_of(kind, '.');
        const auto comma = kite_of(kind, ',');
        SCOPED_TRACE(describe(kind, '*'));
        // Read on the other machine, the kite is the one that machine writes itself.
        const auto comma_read_on_point = imported(exported(comma->calc), kind.cascade, '.');
        expect_same_kite(*point, *comma_read_on_point);
        EXPECT_EQ(exported(comma_read_on_point->calc), exported(point->calc));
        const auto point_read_on_comma = imported(exported(point->calc), kind.cascade, ',');
        expect_same_kite(*comma, *point_read_on_comma);
        EXPECT_EQ(exported(point_read_on_comma->calc), exported(comma->calc));
    }
}

}  // namespace hxr4c::test

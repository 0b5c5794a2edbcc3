#include "dimension_file/writer.h"

#include <cmath>
#include <optional>

#include "dimension_file/fixed_texts.h"
#include "wing_model/author_address.h"
#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

constexpr std::string_view kBrakeText = "\t brake line = \t";

// Feeds the sink until the first line that fails; after that nothing more is written.
class Lines {
public:
    Lines(LineSink& sink, DecimalMark mark) : sink_(sink), mark_(mark.symbol()) {}

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

    void put(std::string_view text) {
        if (ok_) {
            ok_ = sink_.write_line(text);
        }
    }

    void blank(int n) {
        for (int i = 0; i < n; ++i) {
            put("");
        }
    }

    // A field text in the "##0.00" form when it is a number, else unchanged.
    std::string field(const std::string& text) const {
        const auto value = parse_number(text, mark_);
        return value ? format_length(*value, mark_) : text;
    }

    void value(std::string_view label, const std::string& text) {
        line_.assign(label);
        line_ += '\t';
        line_ += field(text);
        put(line_);
    }

    // label, length, the brake text and the flag; a length that is not finite stops the file.
    void bridle(std::string_view label, double length, int flag) {
        if (!std::isfinite(length)) {
            fail();
            return;
        }
        line_.assign(label);
        line_ += '\t';
        line_ += format_length(length, mark_);
        line_ += kBrakeText;
        line_ += std::to_string(flag);
        put(line_);
    }

    char mark() const { return mark_; }

private:
    LineSink& sink_;
    char mark_;
    std::string line_;  // one line's text, built in place to spare the temporary strings
    bool ok_ = true;
};

constexpr std::string_view kCountLabels[] = {
    "A (center) bridles number =",
    "B (wing edge) bridles number =",
    "C (wing mid) bridles number =",
};

bool consistent(const RowSnapshot& row) {
    return row.upper_length.size() == row.length_std.size() &&
           row.brake.size() == row.length_std.size();
}

void standard_rows(Lines& out, const DimensionSnapshot& s) {
    for (size_t r = 0; r < s.rows.size(); ++r) {
        const RowSnapshot& row = s.rows[r];
        if (r > 0) {
            out.blank(1);
        }
        out.put(std::string(kCountLabels[r]) + '\t' + std::to_string(row.length_std.size()));
        const char letter = row_letter(kRows[r]);
        for (size_t i = 0; i < row.length_std.size(); ++i) {
            out.bridle(letter + std::to_string(i + 1) + " =", row.length_std[i], row.brake[i]);
        }
    }
}

void cascade_rows(Lines& out, const DimensionSnapshot& s) {
    const auto T = parse_number(s.planform_text(FieldName::T), out.mark());
    for (size_t r = 0; r < s.rows.size(); ++r) {
        const RowSnapshot& row = s.rows[r];
        const std::string letter(1, row_letter(kRows[r]));
        if (r > 0) {
            out.blank(1);
        }
        out.value(letter + " primary =", row.primary);
        for (size_t i = 0; i < row.upper_length.size() && out.ok(); ++i) {
            double length = row.upper_length[i];
            // The first A secondary is written as its field shows it in cascade bridling: less T.
            if (r == 0 && i == 0) {
                if (!T) {
                    out.fail();
                    return;
                }
                length -= *T;
            }
            out.bridle(letter + " secondary" + std::to_string(i + 1) + " =", length, row.brake[i]);
        }
    }
}

}  // namespace

bool write_dimension_file(LineSink& sink, const DimensionSnapshot& s) {
    for (const RowSnapshot& row : s.rows) {
        if (!consistent(row)) {
            return false;
        }
    }
    Lines out(sink, s.mark);
    out.put(kDimensionSignature);
    out.blank(1);
    out.put("for detailed information refer to " + std::string(kAuthorAddress));
    out.blank(3);
    out.put("Kestrin DoduRide dimensions (all in cm) :");
    for (size_t i = 0; i < kPlanform.size(); ++i) {
        out.value(std::string(base_name(kPlanform[i].field)) + " =", s.planform[i]);
    }
    out.blank(2);
    out.put("Kestrin DoduRide surface : " + out.field(s.surface) + " meter square");
    out.blank(2);
    out.put("Kestrin DoduRide standard bridles spacing :");
    out.value("A_A spacing (center panel) =", s.A_A);
    out.value("B_B spacing (wing edge)    =", s.B_B);
    out.value("C_C spacing (wing mid)     =", s.C_C);
    out.blank(2);
    out.put("Kestrin DoduRide standard bridles dimensions :");
    standard_rows(out, s);
    out.blank(2);
    out.put("Kestrin DoduRide cascade bridles dimensions :");
    cascade_rows(out, s);
    return out.ok();
}

}  // namespace hxr4c

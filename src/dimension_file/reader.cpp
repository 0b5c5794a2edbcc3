#include "dimension_file/reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "dimension_file/fixed_texts.h"
#include "dimension_file/import_phrases.h"
#include "wing_model/bridle_rows.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/number_text.h"
#include "wing_model/phrase.h"
#include "wing_model/planform.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

// One of the import's phrases for line N, with what it expected.
std::string error_line(int N, const char* phrase, std::string_view expected = {},
                       std::string_view more = {}) {
    return fill_phrase(phrase, {std::to_string(N), expected, more});
}

std::string with_machine_mark(std::string_view text, DecimalMark mark) {
    std::string out(text);
    std::replace(out.begin(), out.end(), mark.other(), mark.symbol());
    return out;
}

// What a row holds at most: the entries of its field array.
int capacity(Row row) { return entry_count(length_field(row)); }

// Rounds to whole numbers as the window's integer conversion does, and divides dropping the
// remainder; a divisor that rounds to 0 is a RunFailure.
double whole_quotient(double a, double b) {
    const double whole_a = round_half_even(a);
    const double whole_b = round_half_even(b);
    if (whole_b == 0) {
        throw RunFailure("division by zero");
    }
    return std::trunc(finite_or_fail(whole_a / whole_b));
}

// Checks a one-value line `line` (line number N) whose label starts with `label`. On success
// stores the number into `value` and returns it as "##0.00"; otherwise shows the reason, leaves
// `value` alone and returns it in general form. The caller puts the returned text into the field.
std::string parse_value_line(std::string_view line, char label, int N, double& value,
                             DecimalMark mark, const MessageBox& message) {
    const auto kept_value = [&](const char* phrase, std::string_view expected = {}) {
        message(error_line(N, phrase, expected));
        return format_general(value, mark.symbol());
    };
    if (line.empty() || line.front() != label) {
        return kept_value(import_phrase::kLabel, std::string(1, label));
    }
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return kept_value(import_phrase::kValueTab);
    }
    const std::string text = with_machine_mark(line.substr(tab + 1), mark);
    const auto number = parse_number(text, mark.symbol());
    if (!number) {
        return kept_value(import_phrase::kNumeric);
    }
    if (!(*number > 0)) {
        return kept_value(import_phrase::kPositive);
    }
    value = *number;
    return format_length(value, mark.symbol());
}

class ImportRun {
public:
    ImportRun(LineSource& source, Kite& kite, const MessageBox& message)
        : source_(source), kite_(kite), model_(kite.model), message_(message), mark_(kite.mark) {}

    ReadOutcome run(std::string_view file_title) {
        if (next_line() != kDimensionSignature) {
            message_(fill_phrase(import_phrase::kSignature, {kDimensionSignature}));
            return ReadOutcome::ended_with_message;
        }
        skip(6);
        for (const PlanformDimension& dimension : kPlanform) {
            value_line(base_name(dimension.field).front(), dimension.field,
                       model_.*dimension.reference);
        }
        skip(6);  // the area line is never read: the area follows from A_ref and D
        value_line('A', FieldName::A_A, model_.A_A_ref);
        value_line('B', FieldName::B_B, model_.B_B_ref);
        value_line('C', FieldName::C_C, model_.C_C_ref);
        skip(3);
        for (const Row row : kRows) {
            if (row != Row::A) {
                skip(1);
            }
            if (!count_line(row) || !bridle_rows(row)) {
                return ReadOutcome::ended_with_message;
            }
        }
        skip(3);
        // The secondary lengths are never read: the final redraw derives them again.
        value_line('A', FieldName::A_pri, model_.A_pri_ref);
        skip(model_.A_bridles + 1);
        value_line('B', FieldName::B_pri, model_.B_pri_ref);
        skip(model_.B_bridles + 1);
        value_line('C', FieldName::C_pri, model_.C_pri_ref);
        finish(file_title);
        return ReadOutcome::complete;
    }

private:
    // The next line; the end of the file ends the import silently.
    std::string_view next_line() {
        const auto line = source_.read_line();
        if (!line) {
            throw RunFailure("the file ends early");
        }
        ++N_;
        return *line;
    }

    void skip(int lines) {
        for (int i = 0; i < lines; ++i) {
            next_line();
        }
    }

    void value_line(char label, FieldName field, double& value) {
        const std::string_view line = next_line();
        kite_.write(field, parse_value_line(line, label, N_, value, mark_, message_));
    }

    // The row's count line; false when the count does not fit the row, which ends the import.
    bool count_line(Row row) {
        const std::string_view line = next_line();
        const char letter = row_letter(row);
        double count = model_.bridles(row);
        const std::string text = parse_value_line(line, letter, N_, count, mark_, message_);
        const auto number = parse_number(text, mark_.symbol());
        const double rounded = number ? round_half_even(*number) : 0;
        if (!(rounded >= 1 && rounded <= capacity(row))) {
            message_(error_line(N_, import_phrase::kCount, std::string(1, letter),
                                std::to_string(capacity(row))));
            return false;
        }
        model_.bridles(row) = static_cast<std::int16_t>(rounded);
        return true;
    }

    // The row's bridle lines; false when a reported error ended the import.
    bool bridle_rows(Row row) {
        const char letter = row_letter(row);
        for (int j = 0; j < model_.bridles(row); ++j) {
            const std::string_view line = next_line();
            if (line.empty() || line.front() != letter) {
                message_(error_line(N_, import_phrase::kLabel, std::string(1, letter)));
                return false;
            }
            const size_t first_tab = line.find('\t');
            if (first_tab == std::string_view::npos) {
                continue;  // a line without any TAB leaves the bridle as it was, without a word
            }
            const std::string kept = with_machine_mark(line.substr(first_tab + 1), mark_);
            const size_t second_tab = kept.find('\t');
            if (second_tab == std::string::npos) {
                message_(error_line(N_, import_phrase::kBridleTab));
                continue;
            }
            const std::string length_text = kept.substr(0, second_tab);
            const auto length = parse_number(length_text, mark_.symbol());
            if (!length) {
                message_(error_line(N_, import_phrase::kNumeric));
                return false;
            }
            if (!(*length > 0)) {
                message_(error_line(N_, import_phrase::kPositive));
                return false;
            }
            kite_.write({length_field(row), j}, length_text);
            at(model_.length_std(row), j) = rounded_to_cents(*length);

            const std::string_view rest = std::string_view(kept).substr(second_tab + 1);
            const size_t third_tab = rest.find('\t');
            if (third_tab == std::string_view::npos) {
                message_(error_line(N_, import_phrase::kBridleTab));
                continue;
            }
            const auto flag = parse_number(rest.substr(third_tab + 1), mark_.symbol());
            if (!flag) {
                throw RunFailure("brake flag is not a number");
            }
            if (*flag != 0 && *flag != 1) {
                message_(error_line(N_, import_phrase::kBrake));
                continue;
            }
            kite_.set_check({brake_check(row), j}, *flag == 1 ? 1 : 0);
        }
        return true;
    }

    // The length as the field shows it, two decimals.
    double rounded_to_cents(double length) const {
        const auto shown = parse_number(format_length(length, mark_.symbol()), mark_.symbol());
        if (!shown) {
            throw RunFailure("length too large");
        }
        return *shown;
    }

    // The steps after the whole file was read: the new reference lengths, the rows shown, the
    // caption, the dart picture, the area and the redraw.
    void finish(std::string_view file_title) {
        model_.A_pri_ref = kite_.number(FieldName::A_pri);
        model_.C_pri_ref = kite_.number(FieldName::C_pri);
        model_.B_pri_ref = kite_.number(FieldName::B_pri);
        for (const Row row : kRows) {
            for (int j = 0; j < model_.bridles(row); ++j) {
                at(model_.length_ref(row), j) = kite_.number({length_field(row), j});
            }
        }
        for (const Row row : {Row::B, Row::C}) {
            show_bridles_in_use(kite_.form, row, model_.bridles(row));
        }
        kite_.form.caption = std::string(kFileCaptionPrefix) + std::string(file_title);
        kite_.form.extra_dart.visible = whole_quotient(model_.B_ref, model_.L_ref) == 6;
        const double surface = finite_or_fail(model_.A_ref * kite_.number(FieldName::D) / 10000);
        kite_.write(FieldName::surface, format_fixed(surface, 2, mark_.symbol()));
        kite_.plot_Click();
    }

    LineSource& source_;
    Kite& kite_;
    WingModel& model_;
    const MessageBox& message_;
    const DecimalMark mark_;
    int N_ = 0;
};

}  // namespace

ReadOutcome read_dimension_file(LineSource& source, Kite& kite, std::string_view file_title,
                                const MessageBox& message) {
    try {
        return ImportRun(source, kite, message).run(file_title);
    } catch (const RunFailure&) {
        return ReadOutcome::ended_silently;
    }
}

}  // namespace hxr4c

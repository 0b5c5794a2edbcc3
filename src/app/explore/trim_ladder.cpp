#include "app/explore/trim_ladder.h"

#include <cmath>

#include "app/explore/kite_copy.h"
#include "wing_model/number_text.h"
#include "wing_model/phrase.h"

namespace hxr4c {

std::string_view trim_lines_name(TrimLines lines) {
    return lines == TrimLines::C_row ? "C" : "brake";
}

std::optional<TrimLines> trim_lines(std::string_view name) {
    for (const TrimLines lines : {TrimLines::C_row, TrimLines::brake_lines}) {
        if (name == trim_lines_name(lines)) {
            return lines;
        }
    }
    return std::nullopt;
}

std::vector<FieldId> trim_fields(const Kite& kite, TrimLines lines) {
    std::vector<FieldId> fields;
    for (const Row row : kRows) {
        if (lines == TrimLines::C_row && row != Row::C) {
            continue;
        }
        for (int i = 0; i < kite.model.bridles(row); ++i) {
            const FieldId id{length_field(row), i};
            const CheckBox& brake = kite.form.check({brake_check(row), i});
            const bool braked = brake.value != 0 && brake.visible;
            if (takes_input(kite, id) && (lines == TrimLines::C_row || braked)) {
                fields.push_back(id);
            }
        }
    }
    return fields;
}

std::variant<SweepTable, std::string> trim_ladder(const Calculator& calculator,
                                                  const TrimRequest& request,
                                                  const TrimVisit& visit) {
    if (request.knots < 1 || request.knots > kMaxTrimKnots || !std::isfinite(request.step) ||
        request.step <= 0) {
        return fill_phrase(ladder_phrase::kKnots, {std::to_string(kMaxTrimKnots)});
    }
    const Kite& kite = calculator.kite();
    const std::vector<FieldId> fields = trim_fields(kite, request.lines);
    if (fields.empty()) {
        return request.lines == TrimLines::C_row ? std::string(ladder_phrase::kCascade)
                                                 : std::string(ladder_phrase::kNoBrake);
    }
    std::vector<double> lengths;
    for (const FieldId id : fields) {
        const auto length = kite.try_number(id);
        if (!length) {
            return fill_phrase(ladder_phrase::kNoLength, {input_name(id)});
        }
        lengths.push_back(*length);
    }
    KiteCopy copy(calculator);
    SweepTable table{std::string(trim_lines_name(request.lines)) + "_change",
                     {},
                     request.lines == TrimLines::C_row};
    for (int knot = -request.knots; knot <= request.knots; ++knot) {
        const double change = knot * request.step;
        copy.reset();
        for (size_t i = 0; i < fields.size(); ++i) {
            copy.take(fields[i], lengths[i] + change);
        }
        table.steps.push_back(copy.measure(change));
        if (visit) {
            visit(table.steps.back(), copy.calculator());
        }
    }
    return table;
}

}  // namespace hxr4c

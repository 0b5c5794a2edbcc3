#include "app/explore/kite_compare.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/commands/workshop_files.h"
#include "app/explore/kite_copy.h"
#include "wing_model/number_text.h"
#include "wing_model/phrase.h"
#include "wing_model/planform.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

// Two texts of two decimals read back differ by their rounding at most.
constexpr double kRounding = 1e-6;

std::string with_sign(const std::string& text, double x) { return (x > 0 ? "+" : "") + text; }

// The table's rows, made from one kite's values and the other's.
class RowMaker {
public:
    RowMaker(const Kite& first, const Kite& second) : first_(first), second_(second) {}

    // A field's text in each kite, where it shows it.
    void field(FieldId id, CompareRowKind kind, std::string name) {
        const auto text = [id](const Kite& kite) {
            const TextField& field = kite.form.field(id);
            return field.visible ? field.text : std::string();
        };
        numbers(kind, std::move(name), text(first_), text(second_), 2);
    }

    // Two texts that are numbers with `decimals` where they can be read.
    void numbers(CompareRowKind kind, std::string name, std::string first, std::string second,
                 int decimals) {
        CompareRow& row = rows_.emplace_back();
        row.kind = kind;
        row.name = std::move(name);
        row.decimals = decimals;
        const char mark = first_.mark.symbol();
        row.first_value = first.empty() ? std::nullopt : parse_number(first, mark);
        row.second_value = second.empty() ? std::nullopt : parse_number(second, mark);
        row.first = std::move(first);
        row.second = std::move(second);
        if (row.first_value && row.second_value) {
            const double change = *row.second_value - *row.first_value;
            row.differs = std::abs(change) > kRounding;
            row.difference = with_sign(format_fixed(change, decimals, mark), change);
            if (kind == CompareRowKind::length && *row.first_value != 0) {
                const double percent = change / *row.first_value * 100;
                row.percent = with_sign(format_fixed(percent, 2, mark), percent) + "%";
            }
        } else {
            row.differs = row.first != row.second;
        }
    }

    // Two words, or values without a difference.
    void words(CompareRowKind kind, std::string name, std::string first, std::string second) {
        CompareRow& row = rows_.emplace_back();
        row.kind = kind;
        row.name = std::move(name);
        row.differs = first != second;
        row.first = std::move(first);
        row.second = std::move(second);
    }

    std::vector<CompareRow> take() { return std::move(rows_); }

private:
    const Kite& first_;
    const Kite& second_;
    std::vector<CompareRow> rows_;
};

void add_row_inputs(RowMaker& maker, const Kite& first, const Kite& second, Row row) {
    const int bridles = std::max(first.model.bridles(row), second.model.bridles(row));
    const std::string letter(1, row_letter(row));
    for (int i = 0; i < bridles; ++i) {
        const FieldId id{length_field(row), i};
        const auto text = [&](const Kite& kite) {
            return i < kite.model.bridles(row) ? kite.text(id) : std::string();
        };
        maker.numbers(CompareRowKind::length, input_name(id), text(first), text(second), 2);
    }
    for (int i = 0; i < bridles; ++i) {
        const CheckId id{brake_check(row), i};
        const auto word = [&](const Kite& kite) -> std::string {
            if (i >= kite.model.bridles(row)) {
                return {};
            }
            return kite.form.check(id).value != 0 ? kCheckedWord : kClearWord;
        };
        maker.words(CompareRowKind::brake,
                    fill_phrase(compare_row::kBrake, {letter + std::to_string(i + 1)}), word(first),
                    word(second));
    }
}

std::vector<CompareRow> input_rows(const Kite& first, const Kite& second) {
    RowMaker maker(first, second);
    const auto mode = [](const Kite& kite) {
        return kite.form.standard_bridling() ? kStandardWord : kCascadeWord;
    };
    maker.words(CompareRowKind::mode, compare_row::kBridling, mode(first), mode(second));
    for (const PlanformDimension& dimension : kPlanform) {
        maker.field({dimension.field}, CompareRowKind::length, control_name({dimension.field}));
    }
    for (const FieldName spacing : {FieldName::A_A, FieldName::B_B, FieldName::C_C}) {
        maker.field({spacing}, CompareRowKind::length, control_name({spacing}));
    }
    for (const Row row : kRows) {
        maker.numbers(CompareRowKind::count,
                      fill_phrase(compare_row::kCount, {std::string(1, row_letter(row))}),
                      std::to_string(first.model.bridles(row)),
                      std::to_string(second.model.bridles(row)), 0);
    }
    for (const Row row : kRows) {
        maker.field({primary_field(row)}, CompareRowKind::length,
                    control_name({primary_field(row)}));
    }
    maker.field({FieldName::handle}, CompareRowKind::length, "handle");
    for (const Row row : kRows) {
        add_row_inputs(maker, first, second, row);
    }
    return maker.take();
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

std::vector<CompareRow> result_rows(const Kite& first, const SweepStep& a, const Kite& second,
                                    const SweepStep& b) {
    RowMaker maker(first, second);
    const char mark = first.mark.symbol();
    const auto measure = [mark](const SweepStep& step, const std::optional<double>& value) {
        return step.stopped || !value ? std::string(kNotSolvedWord) : format_fixed(*value, 1, mark);
    };
    maker.numbers(CompareRowKind::result, compare_row::kAoA, measure(a, a.aoa_degrees),
                  measure(b, b.aoa_degrees), 1);
    maker.numbers(CompareRowKind::result, compare_row::kThickness, measure(a, a.thickness_percent),
                  measure(b, b.thickness_percent), 1);
    maker.words(CompareRowKind::result, compare_row::kRed, joined(a.red), joined(b.red));
    return maker.take();
}

LineToChange line_change(const CutLine* first, const CutLine* second, char mark) {
    LineToChange line;
    line.name = first != nullptr ? first->name : second->name;
    line.first_cut = first != nullptr ? first->cut : std::string();
    line.second_cut = second != nullptr ? second->cut : std::string();
    if (first == nullptr) {
        line.change = LineChange::added;
        line.text = fill_phrase(compare_phrase::kAdded, {line.name, line.second_cut});
        return line;
    }
    if (second == nullptr) {
        line.change = LineChange::missing;
        line.text = fill_phrase(compare_phrase::kMissing, {line.name});
        return line;
    }
    if (first->cut_cm && second->cut_cm) {
        const double change = *second->cut_cm - *first->cut_cm;
        line.difference = with_sign(format_fixed(change, 2, mark), change);
    }
    if (first->kind != second->kind || first->ends != second->ends) {
        line.change = LineChange::recut;
        line.text = fill_phrase(compare_phrase::kRecut, {line.name, line.second_cut});
    } else {
        line.change = LineChange::retie;
        line.text = fill_phrase(compare_phrase::kRetie, {line.name, line.difference});
    }
    return line;
}

std::vector<LineToChange> lines_to_change(const CuttingList& first, const CuttingList& second) {
    std::map<std::string, const CutLine*> others;
    for (const CutLine& line : second.lines) {
        others[line.name] = &line;
    }
    std::vector<LineToChange> lines;
    for (const CutLine& line : first.lines) {
        const auto found = others.find(line.name);
        const CutLine* other = found == others.end() ? nullptr : found->second;
        if (other == nullptr || other->cut != line.cut || other->kind != line.kind ||
            other->ends != line.ends) {
            lines.push_back(line_change(&line, other, first.mark.symbol()));
        }
        others.erase(line.name);
    }
    for (const CutLine& line : second.lines) {
        if (others.contains(line.name)) {
            lines.push_back(line_change(nullptr, &line, first.mark.symbol()));
        }
    }
    return lines;
}

std::optional<ScaleOp> first_scale(const DisplayList& drawing) {
    for (const DrawOp& op : drawing.ops()) {
        if (const auto* scale = std::get_if<ScaleOp>(&op)) {
            return *scale;
        }
    }
    return std::nullopt;
}

// Extends `into` to hold `other`, keeping the direction each axis runs in.
ScaleOp joined_scale(const ScaleOp& into, const ScaleOp& other) {
    const auto low = [](double a, double b) { return std::min(a, b); };
    const auto high = [](double a, double b) { return std::max(a, b); };
    const bool x_rises = into.right >= into.left;
    const bool y_falls = into.bottom <= into.top;
    const double x_lo = low(low(into.left, into.right), low(other.left, other.right));
    const double x_hi = high(high(into.left, into.right), high(other.left, other.right));
    const double y_lo = low(low(into.top, into.bottom), low(other.top, other.bottom));
    const double y_hi = high(high(into.top, into.bottom), high(other.top, other.bottom));
    return {x_rises ? x_lo : x_hi, y_falls ? y_hi : y_lo, x_rises ? x_hi : x_lo,
            y_falls ? y_lo : y_hi};
}

DisplayList at_scale(const DisplayList& drawing, const std::optional<ScaleOp>& scale) {
    DisplayList out;
    for (const DrawOp& op : drawing.ops()) {
        if (const auto* own = std::get_if<ScaleOp>(&op)) {
            const ScaleOp& s = scale ? *scale : *own;
            out.set_scale(s.left, s.top, s.right, s.bottom);
        } else if (const auto* width = std::get_if<LineWidthOp>(&op)) {
            out.set_line_width(width->pixels);
        } else {
            const auto& l = std::get<LineOp>(op);
            out.line(l.x1, l.y1, l.x2, l.y2, l.color);
        }
    }
    return out;
}

// The changed rows first, each group in its own order.
void changed_first(std::vector<CompareRow>& rows) {
    std::stable_partition(rows.begin(), rows.end(),
                          [](const CompareRow& row) { return row.differs; });
}

std::string csv_cell(std::string text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + '"';
}

const char* change_word(LineChange change) {
    switch (change) {
        case LineChange::retie: return "re-tie";
        case LineChange::recut: return "re-cut";
        case LineChange::added: return "added";
        case LineChange::missing: return "missing";
    }
    return "";
}

// A length of the cutting list with a point as its decimal mark, whatever the machine's, and
// without a plus sign, as the table's numbers are written.
std::string point_number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text.starts_with('+') ? text.substr(1) : text;
}

}  // namespace

bool KiteComparison::same() const {
    return lines.empty() && std::none_of(rows.begin(), rows.end(),
                                         [](const CompareRow& row) { return row.differs; });
}

ProfileOverlay overlay_profiles(const DisplayList& first, const DisplayList& second) {
    const auto a = first_scale(first);
    const auto b = first_scale(second);
    const std::optional<ScaleOp> both = a && b ? std::optional(joined_scale(*a, *b)) : std::nullopt;
    return {at_scale(first, both), at_scale(second, both)};
}

KiteComparison compare_kites(const Calculator& first, const std::string& first_name,
                             const Calculator& second, const std::string& second_name,
                             const WorkshopSettings& settings) {
    KiteComparison comparison;
    comparison.first_name = first_name;
    comparison.second_name = second_name;
    comparison.first_results = KiteCopy(first).measure(0);
    comparison.second_results = KiteCopy(second).measure(0);
    comparison.rows = input_rows(first.kite(), second.kite());
    changed_first(comparison.rows);
    std::vector<CompareRow> results = result_rows(first.kite(), comparison.first_results,
                                                  second.kite(), comparison.second_results);
    changed_first(results);
    // The inputs that changed, the results that changed, then what stayed the same.
    const auto unchanged = std::find_if(comparison.rows.begin(), comparison.rows.end(),
                                        [](const CompareRow& row) { return !row.differs; });
    const auto results_unchanged = std::find_if(results.begin(), results.end(),
                                                [](const CompareRow& row) { return !row.differs; });
    comparison.rows.insert(unchanged, results.begin(), results_unchanged);
    comparison.rows.insert(comparison.rows.end(), results_unchanged, results.end());
    try {
        comparison.lines =
            lines_to_change(cutting_list(first, settings), cutting_list(second, settings));
    } catch (const RunFailure&) {
        comparison.lines_unknown = true;
    }
    comparison.profiles = overlay_profiles(first.picture(), second.picture());
    return comparison;
}

std::string comparison_csv(const KiteComparison& comparison) {
    std::string csv = "part,name,this,other,difference,percent,differs,change\n";
    const auto number = [](const std::optional<double>& x, int decimals, const std::string& text) {
        return x ? format_fixed(*x, decimals, '.') : csv_cell(text);
    };
    for (const CompareRow& row : comparison.rows) {
        const bool numbers = row.first_value && row.second_value;
        std::string percent = row.percent;
        if (!percent.empty()) {
            const double value = (*row.second_value - *row.first_value) / *row.first_value * 100;
            percent = format_fixed(value, 2, '.');
        }
        csv += std::string(row.kind == CompareRowKind::result ? "result" : "input") + ',' +
               csv_cell(row.name) + ',' + number(row.first_value, row.decimals, row.first) + ',' +
               number(row.second_value, row.decimals, row.second) + ',' +
               (numbers ? format_fixed(*row.second_value - *row.first_value, row.decimals, '.')
                        : std::string()) +
               ',' + percent + ',' + (row.differs ? '1' : '0') + ",\n";
    }
    for (const LineToChange& line : comparison.lines) {
        csv += "line," + csv_cell(line.name) + ',' + point_number(line.first_cut) + ',' +
               point_number(line.second_cut) + ',' + point_number(line.difference) + ",,1," +
               change_word(line.change) + '\n';
    }
    return csv;
}

}  // namespace hxr4c

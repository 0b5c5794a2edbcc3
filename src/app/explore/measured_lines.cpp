#include "app/explore/measured_lines.h"

#include <algorithm>
#include <cmath>

#include "app/commands/file_kinds.h"
#include "app/commands/workshop_files.h"
#include "app/explore/kite_copy.h"
#include "app/user_text.h"
#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

// A difference this small is the rounding of two texts of two decimals, not a fault of the line.
constexpr double kRounding = 1e-6;

std::string signed_text(const Kite& kite, double cm) {
    return (cm > 0 ? "+" : "") + kite.format(cm);
}

// The field a line's length is typed into: a bridle's own, the handle's, or the row's one
// primary field, which every primary of the row shares. A secondary's length follows from the
// profile and has none.
std::optional<FieldId> line_field(const Kite& kite, const std::string& name) {
    if (name == "handle") {
        return FieldId{FieldName::handle};
    }
    for (const Row row : kRows) {
        if (name.starts_with(std::string(1, row_letter(row)) + " primary ")) {
            return FieldId{primary_field(row)};
        }
        for (int i = 0; i < kite.model.bridles(row); ++i) {
            const FieldId id{length_field(row), i};
            if (input_name(id) == name) {
                return id;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<MeasuredLine> design_lines(const Calculator& calculator,
                                       const WorkshopSettings& settings) {
    const Kite& kite = calculator.kite();
    std::vector<MeasuredLine> lines;
    for (const CutLine& cut : make_cutting_list(kite, calculator.results(), settings, {}).lines) {
        MeasuredLine& line = lines.emplace_back();
        line.name = cut.name;
        line.design = cut.finished;
        line.design_cm = parse_number(cut.finished, kite.mark.symbol());
    }
    return lines;
}

std::variant<std::map<std::string, double>, std::string> measured_lengths(
    const std::vector<MeasuredLine>& lines, const MeasuredTexts& texts, char mark) {
    std::map<std::string, double> lengths;
    for (const auto& entry : texts) {
        const std::string& name = entry.first;
        const bool known = std::any_of(lines.begin(), lines.end(),
                                       [&](const MeasuredLine& line) { return line.name == name; });
        if (!known) {
            return "line " + name + ": no line of that name in this kite's cutting list";
        }
        const auto cm = parse_number(entry.second, mark);
        if (!cm || !std::isfinite(*cm) || *cm <= 0) {
            std::string problem = "line " + name + ": \"";
            return problem.append(entry.second).append("\" is not a length in cm");
        }
        lengths[name] = *cm;
    }
    return lengths;
}

MeasuredCheck check_measured_lines(const Calculator& calculator, const WorkshopSettings& settings,
                                   const std::map<std::string, double>& measured,
                                   const std::function<void(const Calculator&)>& visit) {
    const Kite& kite = calculator.kite();
    MeasuredCheck check;
    check.tolerance = kite.format(settings.tolerance_cm);
    check.lines = design_lines(calculator, settings);
    KiteCopy copy(calculator);
    check.design = copy.measure(0);
    check.design_picture = profile_picture(copy.calculator());
    // Every primary of a row shares one field: the row's measured primaries, averaged, go there.
    std::map<FieldId, std::pair<double, int>> typed;
    for (MeasuredLine& line : check.lines) {
        const auto found = measured.find(line.name);
        if (found == measured.end()) {
            continue;
        }
        line.measured_cm = found->second;
        line.measured = kite.format(found->second);
        if (line.design_cm) {
            const double difference = found->second - *line.design_cm;
            line.difference = signed_text(kite, difference);
            line.flagged = std::abs(difference) > settings.tolerance_cm + kRounding;
        }
        const auto id = line_field(kite, line.name);
        if (id && takes_input(kite, *id)) {
            auto& [sum, count] = typed[*id];
            sum += found->second;
            ++count;
            line.typed = true;
        }
    }
    for (const auto& [id, sum_count] : typed) {
        copy.take(id, sum_count.first / sum_count.second);
    }
    check.measured = copy.measure(0);
    check.measured_state = copy.calculator().state();
    check.measured_picture = profile_picture(copy.calculator());
    // A stopped redraw leaves the angle and thickness of the kite before it in their fields.
    for (auto [step, picture] : {std::pair{&check.design, &check.design_picture},
                                 std::pair{&check.measured, &check.measured_picture}}) {
        if (step->stopped) {
            picture->aoa = "AoA unknown: " + step->stop_reason;
            picture->thickness.clear();
        }
    }
    if (visit) {
        visit(copy.calculator());
    }
    return check;
}

std::optional<std::map<std::string, double>> read_measured_file(Platform& platform,
                                                                const Calculator& calculator,
                                                                const WorkshopSettings& settings) {
    const auto chosen =
        platform.choose_file(proposed_file_dialog(platform, FileKind::measured_lines, false, {}));
    if (!chosen) {
        return std::nullopt;
    }
    std::string text;
    if (const FileError error = platform.read_file(chosen->path, text)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The measured lengths could not be read: %1"),
            {*error}));
        return std::nullopt;
    }
    const char mark = calculator.kite().mark.symbol();
    const auto texts = read_measured_csv(text, mark);
    if (const auto* problem = std::get_if<std::string>(&texts)) {
        platform.message(user_text(platform, HXR4C_TRANSLATABLE("hxr4c::Message", "%1: %2."),
                                   {chosen->title, *problem}));
        return std::nullopt;
    }
    auto lengths =
        measured_lengths(design_lines(calculator, settings), std::get<MeasuredTexts>(texts), mark);
    if (const auto* problem = std::get_if<std::string>(&lengths)) {
        platform.message(user_text(platform, HXR4C_TRANSLATABLE("hxr4c::Message", "%1: %2."),
                                   {chosen->title, *problem}));
        return std::nullopt;
    }
    return std::get<std::map<std::string, double>>(std::move(lengths));
}

}  // namespace hxr4c

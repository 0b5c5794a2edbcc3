#include "app/explore/sweep.h"

#include <cmath>

#include "app/commands/file_kinds.h"
#include "app/explore/kite_copy.h"
#include "app/user_text.h"
#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

std::optional<FieldId> bridle_input(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) {
        return std::nullopt;
    }
    for (const Row row : kRows) {
        if (name[0] != row_letter(row)) {
            continue;
        }
        int number = 0;
        for (const char c : name.substr(1)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        const FieldName field = length_field(row);
        if (number < 1 || number > entry_count(field) || name[1] == '0') {
            return std::nullopt;
        }
        return FieldId{field, number - 1};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FieldId> sweep_input(std::string_view name) {
    static constexpr std::pair<std::string_view, FieldName> kPlain[] = {
        {"A", FieldName::A},          {"B_B", FieldName::B_B},     {"C_C", FieldName::C_C},
        {"A_pri", FieldName::A_pri},  {"B_pri", FieldName::B_pri}, {"C_pri", FieldName::C_pri},
        {"handle", FieldName::handle}};
    for (const auto& [plain, field] : kPlain) {
        if (name == plain) {
            return FieldId{field};
        }
    }
    return bridle_input(name);
}

std::string sweep_input_caption(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
        {"B_B", HXR4C_TRANSLATABLE("hxr4c::SweepInput", "B-B spacing")},
        {"C_C", HXR4C_TRANSLATABLE("hxr4c::SweepInput", "C-C spacing")},
        {"A_pri", HXR4C_TRANSLATABLE("hxr4c::SweepInput", "A primary")},
        {"B_pri", HXR4C_TRANSLATABLE("hxr4c::SweepInput", "B primary")},
        {"C_pri", HXR4C_TRANSLATABLE("hxr4c::SweepInput", "C primary")},
        {"handle", HXR4C_TRANSLATABLE("hxr4c::SweepInput", "Handle")}};
    for (const auto& [plain, caption] : kCaptions) {
        if (name == plain) {
            return std::string(caption);
        }
    }
    return std::string(name);
}

std::vector<std::string> sweep_inputs(const Kite& kite) {
    std::vector<std::string> names;
    for (const char* plain : {"A", "B_B", "C_C", "A_pri", "B_pri", "C_pri", "handle"}) {
        if (takes_input(kite, *sweep_input(plain))) {
            names.emplace_back(plain);
        }
    }
    for (const Row row : kRows) {
        for (int i = 0; i < kite.model.bridles(row); ++i) {
            const FieldId id{length_field(row), i};
            if (takes_input(kite, id)) {
                names.push_back(input_name(id));
            }
        }
    }
    return names;
}

std::vector<double> sweep_values(const SweepRange& r) {
    if (!std::isfinite(r.from) || !std::isfinite(r.to) || !std::isfinite(r.step) || r.step <= 0 ||
        r.to < r.from) {
        return {};
    }
    // A step that does not divide the range evenly still reaches `to` when rounding alone
    // keeps it from it.
    const double count = std::floor((r.to - r.from) / r.step + 1e-9) + 1;
    if (count > static_cast<double>(kMaxSweepSteps)) {
        return {};
    }
    std::vector<double> values;
    values.reserve(static_cast<size_t>(count));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        values.push_back(r.from + static_cast<double>(i) * r.step);
    }
    return values;
}

std::variant<SweepTable, std::string> run_sweep(const Calculator& calculator,
                                                std::string_view input, const SweepRange& range,
                                                const SweepVisit& visit) {
    const auto id = sweep_input(input);
    if (!id || !takes_input(calculator.kite(), *id)) {
        return std::string(input) + " is not an input this kite takes now";
    }
    const std::vector<double> values = sweep_values(range);
    if (values.empty()) {
        return "the range is empty, runs backwards or has more than " +
               std::to_string(kMaxSweepSteps) + " steps";
    }
    KiteCopy copy(calculator);
    SweepTable table{std::string(input), {}};
    table.steps.reserve(values.size());
    for (const double value : values) {
        copy.reset();
        copy.take(*id, value);
        table.steps.push_back(copy.measure(value));
        if (visit) {
            visit(table.steps.back(), copy.calculator());
        }
    }
    return table;
}

std::string sweep_csv(const SweepTable& table) {
    const auto number = [](const std::optional<double>& x, int decimals) {
        return x ? format_fixed(*x, decimals, '.') : std::string();
    };
    std::string csv = table.input + ",AoA_deg,thickness_pct,stopped,red_bridles" +
                      (table.shows_C_profile ? ",C_angle_deg,C_depth_pct\n" : "\n");
    for (const SweepStep& step : table.steps) {
        std::string red;
        for (const std::string& name : step.red) {
            red += (red.empty() ? "" : " ") + name;
        }
        csv += format_fixed(step.value, 2, '.') + ',' + number(step.aoa_degrees, 1) + ',' +
               number(step.thickness_percent, 1) + ',' + (step.stopped ? '1' : '0') + ',' + red;
        if (table.shows_C_profile) {
            csv += ',' + number(step.C_angle_degrees, 1) + ',' + number(step.C_depth_percent, 1);
        }
        csv += '\n';
    }
    return csv;
}

bool save_sweep_csv(Platform& platform, const SweepTable& table, bool earlier_kite) {
    const FileKindInfo& kind = file_kind(FileKind::sweep_table);
    FileDialogRequest request =
        proposed_file_dialog(platform, FileKind::sweep_table, true,
                             std::string(kind.proposed_name) + table.input +
                                 std::string(kind.formats.front().extension));
    // The title ends with the input swept, after the words of the table.
    request.title = platform.translate("hxr4c::FileKind", request.title.c_str()) + table.input;
    if (earlier_kite) {
        const char* earlier = HXR4C_TRANSLATABLE("hxr4c::FileKind", ", of an earlier kite");
        request.title += platform.translate("hxr4c::FileKind", earlier);
    }
    const auto chosen = platform.choose_file(request);
    if (!chosen) {
        return false;
    }
    if (const FileError error = platform.save_file(chosen->path, sweep_csv(table))) {
        platform.message(user_text(
            platform, HXR4C_TRANSLATABLE("hxr4c::Message", "The table could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

}  // namespace hxr4c

#include "app/explore/cutting_list_ladders.h"

#include "app/explore/trim_ladder.h"
#include "wing_model/number_text.h"
#include "wing_model/translatable.h"

namespace hxr4c {

TrimSection trim_section(const Kite& kite, TrimLines lines, double step,
                         const std::variant<SweepTable, std::string>& ladder) {
    TrimSection section;
    // Named in English; the list shows the name in the user's language.
    section.lines = lines == TrimLines::C_row
                        ? HXR4C_TRANSLATABLE("hxr4c::CuttingList", "C row")
                        : HXR4C_TRANSLATABLE("hxr4c::CuttingList", "brake lines");
    section.step = kite.format(step);
    if (const auto* reason = std::get_if<std::string>(&ladder)) {
        section.missing = *reason;
        return section;
    }
    const SweepTable& table = std::get<SweepTable>(ladder);
    section.shows_C_profile = table.shows_C_profile;
    // Bare numbers in the machine's notation, one decimal as the window shows its measures.
    const auto number = [&kite](const std::optional<double>& x) {
        return x ? format_fixed(*x, 1, kite.mark.symbol()) : std::string();
    };
    for (const SweepStep& step_taken : table.steps) {
        TrimRung rung;
        rung.change = (step_taken.value > 0 ? "+" : "") + kite.format(step_taken.value);
        rung.stopped = step_taken.stopped;
        rung.stop_reason = step_taken.stop_reason;
        if (!rung.stopped) {
            rung.AoA = number(step_taken.aoa_degrees);
            rung.thickness = number(step_taken.thickness_percent);
            rung.C_angle = number(step_taken.C_angle_degrees);
            rung.C_depth = number(step_taken.C_depth_percent);
        }
        for (const std::string& name : step_taken.red) {
            rung.red += (rung.red.empty() ? "" : " ") + name;
        }
        section.rungs.push_back(std::move(rung));
    }
    return section;
}

std::vector<TrimSection> cutting_list_ladders(const Calculator& calculator) {
    std::vector<TrimSection> sections;
    for (const TrimLines lines : {TrimLines::C_row, TrimLines::brake_lines}) {
        const TrimRequest request{lines};
        sections.push_back(
            trim_section(calculator.kite(), lines, request.step, trim_ladder(calculator, request)));
    }
    return sections;
}

}  // namespace hxr4c

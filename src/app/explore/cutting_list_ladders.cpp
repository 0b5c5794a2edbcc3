#include "app/explore/cutting_list_ladders.h"

#include "app/explore/trim_ladder.h"

namespace hxr4c {

TrimSection trim_section(const Kite& kite, TrimLines lines, double step,
                         const std::variant<SweepTable, std::string>& ladder) {
    TrimSection section;
    section.lines = lines == TrimLines::C_row ? "C row" : "brake lines";
    section.step = kite.format(step);
    if (const auto* reason = std::get_if<std::string>(&ladder)) {
        section.missing = *reason;
        return section;
    }
    for (const SweepStep& step_taken : std::get<SweepTable>(ladder).steps) {
        TrimRung rung;
        rung.change = (step_taken.value > 0 ? "+" : "") + kite.format(step_taken.value);
        rung.stopped = step_taken.stopped;
        if (!rung.stopped) {
            rung.AoA = step_taken.AoA;
            rung.thickness = step_taken.Thickness;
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

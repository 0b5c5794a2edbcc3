#include "loads/buying_list.h"

#include <algorithm>
#include <cmath>

#include "wing_model/number_text.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c {

int line_metres(double cut_m) {
    // Lengths a hair over a whole metre from rounding stay on it.
    return static_cast<int>(std::ceil(cut_m * (1 + kLineSpare) - 1e-9));
}

BuyingList buying_list(const KiteLoads& loads, const CuttingList& list, const FabricLayout& layout,
                       const Materials& materials) {
    BuyingList out;
    out.fabric = materials.fabric;
    out.fabric_g_m2 = materials.fabric_g_m2;
    out.roll_width_cm = materials.roll_width_cm;
    out.spare_percent = materials.spare_percent;
    out.fabric_used_m = layout.used_mm / 1000;
    out.fabric_m = layout.to_buy_mm / 1000;
    out.rings_swivel_g = materials.rings_swivel_g;
    out.loads = loads;
    std::vector<double> cut_m;
    for (const CutLine& line : list.lines) {
        const auto load = std::find_if(loads.lines.begin(), loads.lines.end(),
                                       [&](const LineLoad& l) { return l.name == line.name; });
        if (load == loads.lines.end() || !load->chosen || !line.cut_cm) {
            continue;
        }
        auto it = std::find_if(out.lines.begin(), out.lines.end(),
                               [&](const LineToBuy& b) { return b.line == load->chosen->name; });
        if (it == out.lines.end()) {
            out.lines.push_back({load->chosen->name, 0, {}});
            cut_m.push_back(0);
            it = std::prev(out.lines.end());
        }
        it->cut_for.push_back(line.name);
        cut_m[static_cast<size_t>(it - out.lines.begin())] += line.quantity * *line.cut_cm / 100;
    }
    for (size_t i = 0; i < out.lines.size(); ++i) {
        out.lines[i].metres = line_metres(cut_m[i]);
    }
    if (!loads.lines.empty() && loads.lines.back().name == kFlyingLine &&
        loads.lines.back().chosen) {
        out.flying_line = loads.lines.back().chosen->name;
    }
    return out;
}

std::string buying_list_csv(const BuyingList& list, char mark) {
    const char separator = mark == ',' ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF";
    const auto row = [&](const std::string& what, const std::string& amount,
                         const std::string& unit, const std::string& note) {
        csv += csv_record({what, amount, unit, note}, separator);
    };
    row("what", "amount", "unit", "note");
    row("fabric: " + list.fabric, format_fixed(list.fabric_m, 2, mark), "m",
        format_general(list.roll_width_cm, mark) + " cm wide, " +
            format_general(list.fabric_g_m2, mark) + " g/m²; " +
            format_fixed(list.fabric_used_m, 2, mark) + " m laid out + " +
            format_general(list.spare_percent, mark) + " % spare");
    for (const LineToBuy& line : list.lines) {
        std::string names;
        for (const std::string& name : line.cut_for) {
            names += (names.empty() ? "" : " ") + name;
        }
        row("line: " + line.line, std::to_string(line.metres), "m", names);
    }
    row("flying line: " +
            (list.flying_line.empty() ? std::string("none holds the pull") : list.flying_line),
        "", "m", "as long as you fly it");
    row("rings and swivel", format_general(list.rings_swivel_g, mark), "g", "");
    const KiteLoads& loads = list.loads;
    row("kite's mass", format_fixed(loads.mass_kg * 1000, 0, mark), "g",
        "fabric " + format_fixed(loads.fabric_kg * 1000, 0, mark) + " g, lines " +
            format_fixed(loads.lines_kg * 1000, 0, mark) + " g, rings and swivel " +
            format_fixed(loads.rings_kg * 1000, 0, mark) + " g");
    row("least wind to fly", format_fixed(loads.least_wind_m_s, 1, mark), "m/s", "");
    for (const auto& [wind, pull] : loads.pulls) {
        row("pull at " + format_general(wind, mark) + " m/s",
            format_fixed(pull / kNewtonsPerDaN, 1, mark), "daN",
            wind == loads.design_wind_m_s ? "design wind" : "");
    }
    return csv;
}

}  // namespace hxr4c

#include "loads/buying_list.h"

#include <algorithm>
#include <cmath>

#include "wing_model/number_text.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"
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

namespace {

// The list's own words in the user's language, their places %1, %2, ... filled.
std::string say(const Translate& translate, const char* english,
                std::initializer_list<std::string_view> parts = {}) {
    return fill_phrase(translated(translate, "hxr4c::BuyingList", english), parts);
}

std::vector<BuyingRecord> to_buy(const BuyingList& list, char mark, const Translate& translate) {
    std::vector<BuyingRecord> records;
    records.push_back(
        {say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "fabric: %1"), {list.fabric}),
         format_fixed(list.fabric_m, 2, mark), "m",
         say(translate,
             HXR4C_TRANSLATABLE("hxr4c::BuyingList",
                                "%1 cm wide, %2 g/m²; %3 m laid out + %4 % spare"),
             {format_general(list.roll_width_cm, mark), format_general(list.fabric_g_m2, mark),
              format_fixed(list.fabric_used_m, 2, mark),
              format_general(list.spare_percent, mark)})});
    for (const LineToBuy& line : list.lines) {
        std::string names;
        for (const std::string& name : line.cut_for) {
            names +=
                (names.empty() ? "" : " ") + line_name(name, translate, LineNames::in_language);
        }
        records.push_back(
            {say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "line: %1"), {line.line}),
             std::to_string(line.metres), "m", names});
    }
    const bool held = !list.flying_line.empty();
    records.push_back(
        {say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "flying line: %1"),
             {held ? list.flying_line
                   : say(translate,
                         HXR4C_TRANSLATABLE("hxr4c::BuyingList", "none holds the pull"))}),
         "", "m", say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "as long as you fly it")),
         !held});
    records.push_back({say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "rings and swivel")),
                       format_general(list.rings_swivel_g, mark), "g", ""});
    return records;
}

std::vector<BuyingRecord> kite_records(const KiteLoads& loads, char mark,
                                       const Translate& translate) {
    std::vector<BuyingRecord> records;
    const auto grams = [mark](double kg) { return format_fixed(kg * 1000, 0, mark); };
    records.push_back(
        {say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "kite's mass")),
         grams(loads.mass_kg), "g",
         say(translate,
             HXR4C_TRANSLATABLE("hxr4c::BuyingList",
                                "fabric %1 g, lines %2 g, rings and swivel %3 g"),
             {grams(loads.fabric_kg), grams(loads.lines_kg), grams(loads.rings_kg)})});
    records.push_back({say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "least wind to fly")),
                       format_fixed(loads.least_wind_m_s, 1, mark), "m/s", ""});
    for (const auto& [wind, pull] : loads.pulls) {
        records.push_back(
            {say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "pull at %1 m/s"),
                 {format_general(wind, mark)}),
             format_fixed(pull / kNewtonsPerDaN, 1, mark), "daN",
             wind == loads.design_wind_m_s
                 ? say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "design wind"))
                 : ""});
    }
    return records;
}

}  // namespace

BuyingRecords buying_records(const BuyingList& list, char mark, const Translate& translate) {
    return {to_buy(list, mark, translate), kite_records(list.loads, mark, translate)};
}

std::vector<std::string> buying_columns(const Translate& translate) {
    return {say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "what")),
            say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "amount")),
            say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "unit")),
            say(translate, HXR4C_TRANSLATABLE("hxr4c::BuyingList", "note"))};
}

std::string buying_list_csv(const BuyingList& list, char mark) {
    const char separator = mark == ',' ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF" + csv_record(buying_columns(), separator);
    const BuyingRecords records = buying_records(list, mark);
    for (const auto* part : {&records.to_buy, &records.kite}) {
        for (const BuyingRecord& r : *part) {
            csv += csv_record({r.what, r.amount, r.unit, r.note}, separator);
        }
    }
    return csv;
}

}  // namespace hxr4c

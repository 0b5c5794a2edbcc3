#include "loads/buying_list.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "app/commands/workshop_files.h"
#include "pattern/canopy_pattern.h"
#include "support/fixtures.h"

namespace hxr4c::test {

namespace {

TEST(BuyingList, EachCatalogueLineIsItsLinesCutLengthsAndATenthRoundedUpToTheMetre) {
    Started s;
    const Materials materials;
    const CuttingList list = cutting_list(s.calc, s.platform.workshop);
    const KiteLoads loads =
        kite_loads(s.kite(), s.calc.results(), list, s.platform.workshop.canopy, materials);
    const FabricLayout layout =
        lay_on_roll(canopy_pattern(s.kite(), s.calc.results(), s.platform.workshop.canopy),
                    {materials.roll_width_cm * 10, materials.spare_percent / 100, 5,
                     materials.joining_seam_mm});
    const BuyingList bought = buying_list(loads, list, layout, materials);
    std::map<std::string, double> cut_m;
    size_t lines_cut = 0;
    for (size_t i = 0; i < list.lines.size(); ++i) {
        const CutLine& line = list.lines[i];
        const LineLoad& load = loads.lines.at(i);
        ASSERT_EQ(load.name, line.name);
        if (load.chosen && line.cut_cm) {
            cut_m[load.chosen->name] += line.quantity * *line.cut_cm / 100;
            ++lines_cut;
        }
    }
    ASSERT_FALSE(bought.lines.empty());
    size_t counted = 0;
    for (const LineToBuy& line : bought.lines) {
        const double needed = cut_m.at(line.line) * 1.1;
        EXPECT_GE(line.metres, needed) << line.line;
        EXPECT_LT(line.metres, needed + 1) << line.line;
        counted += line.cut_for.size();
    }
    EXPECT_EQ(counted, lines_cut);
    EXPECT_EQ(bought.fabric_m * 1000, layout.to_buy_mm);
    EXPECT_FALSE(bought.flying_line.empty());
}

// What the CSV and the printed list show: the numbers with the kite's mark, and the flying line
// in red where no catalogue line holds the pull.
TEST(BuyingList, RecordsTakeTheMarkAndRedWhereNoLineHoldsThePull) {
    BuyingList list;
    list.fabric = "ripstop";
    list.fabric_m = 3.2;
    list.lines = {{"braid", 12, {"A1", "handle"}}};
    list.loads.pulls = {{8, 112}};
    list.loads.design_wind_m_s = 8;
    for (const std::string& flying : {std::string("cord"), std::string()}) {
        list.flying_line = flying;
        const BuyingRecords records = buying_records(list, ',');
        ASSERT_EQ(records.to_buy.size(), 4U);
        EXPECT_EQ(records.to_buy[0].amount, "3,20");
        EXPECT_EQ(records.to_buy[1].note, "A1 handle");
        EXPECT_EQ(records.to_buy[2].red, flying.empty()) << records.to_buy[2].what;
        EXPECT_EQ(records.to_buy[2].what,
                  "flying line: " + (flying.empty() ? "none holds the pull" : flying));
        EXPECT_EQ(records.kite.back().amount, "11,2");
        EXPECT_EQ(records.kite.back().note, "design wind");
    }
}

TEST(BuyingList, AWholeMetreStaysWhole) {
    EXPECT_EQ(line_metres(10 / 1.1), 10);
    EXPECT_EQ(line_metres(10.01 / 1.1), 11);
    EXPECT_EQ(line_metres(0.2), 1);
}

}  // namespace

}  // namespace hxr4c::test

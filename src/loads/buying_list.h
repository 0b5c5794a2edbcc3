#pragma once
// What to buy for the kite, as one list to take to the shop: the fabric in metres at the roll's
// width, each catalogue line in metres, rings and swivel, and what the kite then weighs, the
// least wind it flies in and what it pulls.

#include <string>
#include <vector>

#include "loads/loads.h"
#include "pattern/fabric_layout.h"
#include "wing_model/translate.h"
#include "workshop/cutting_list.h"

namespace hxr4c {

// One line of the catalogue to buy: the lines cut from it, their cut lengths summed (each side
// of the kite counted) with a tenth more, rounded up to the metre.
struct LineToBuy {
    std::string line;
    int metres = 0;
    std::vector<std::string> cut_for;  // the cutting list's names
};

struct BuyingList {
    std::string fabric;
    double fabric_g_m2 = 0;
    double roll_width_cm = 0;
    double fabric_used_m = 0;
    double fabric_m = 0;  // to buy: used, with the spare, rounded up to 10 cm
    double spare_percent = 0;
    std::vector<LineToBuy> lines;
    std::string flying_line;  // the catalogue line that holds the pull; empty when none does
    double rings_swivel_g = 0;
    KiteLoads loads;
};

// A tenth more than the lines' cut lengths, rounded up to the metre.
inline constexpr double kLineSpare = 0.1;
int line_metres(double cut_m);

// The list from the kite's loads, its cutting list (in the order the loads name its lines) and
// its layout on the roll.
BuyingList buying_list(const KiteLoads& loads, const CuttingList& list, const FabricLayout& layout,
                       const Materials& materials);

// One record of the list: what, how much, its unit and a note; `red` where no catalogue line
// holds the pull.
struct BuyingRecord {
    std::string what;
    std::string amount;
    std::string unit;
    std::string note;
    bool red = false;
};

// The list's records, the CSV's and the printed list's alike: what to buy (the fabric, each
// line, the flying line, rings and swivel), then the kite (its mass, the least wind to fly and
// the pull at each wind). Their words in the user's language (`translate`; English without
// one), the numbers with `mark`.
struct BuyingRecords {
    std::vector<BuyingRecord> to_buy;
    std::vector<BuyingRecord> kite;
};
BuyingRecords buying_records(const BuyingList& list, char mark, const Translate& translate = {});

// The records' captions: what, amount, unit, note.
std::vector<std::string> buying_columns(const Translate& translate = {});

// The list as CSV, every word in English as the cutting list's captions are.
std::string buying_list_csv(const BuyingList& list, char mark);

}  // namespace hxr4c

#include "loads/loads_csv.h"

#include "wing_model/number_text.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c {

std::string loads_csv(const KiteLoads& loads, char mark) {
    const char separator = mark == ',' ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF";
    csv += csv_record({"line", "load (daN)", "line chosen", "break strength (daN)", "margin"},
                      separator);
    for (const LineLoad& line : loads.lines) {
        csv += csv_record(
            {line.name, format_fixed(line.load_daN, 2, mark), line.chosen ? line.chosen->name : "",
             line.chosen ? format_general(line.chosen->break_daN, mark) : "",
             line.chosen ? format_fixed(line.margin(), 2, mark) : ""},
            separator);
    }
    return csv;
}

void add_loads(CuttingList& list, const KiteLoads& loads) {
    const char mark = list.mark.symbol();
    for (CutLine& line : list.lines) {
        for (const LineLoad& load : loads.lines) {
            if (load.name == line.name) {
                line.line_chosen = load.chosen ? load.chosen->name : "";
                line.load = format_fixed(load.load_daN, 2, mark);
            }
        }
    }
}

}  // namespace hxr4c

#pragma once
// Each line's load as a spreadsheet reads it, in the cutting list's CSV form: one record a line,
// its name, its load at the design wind, the catalogue line chosen for it, that line's break
// strength and the margin (break strength over load). The column captions stay in English, as
// the cutting list's do.

#include <string>

#include "loads/loads.h"

namespace hxr4c {

std::string loads_csv(const KiteLoads& loads, char mark);

// The cutting list's two columns from the loads: the line chosen and the load at the design wind.
void add_loads(CuttingList& list, const KiteLoads& loads);

}  // namespace hxr4c

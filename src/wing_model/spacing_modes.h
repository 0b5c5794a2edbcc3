#pragma once
// The spacings of rows B and C, held within bounds that follow from the planform, and the switch
// between standard and cascade bridling.

#include "wing_model/kite.h"

namespace hxr4c {

// Commit of B_B: empty (or unreadable) takes B_B_ref, then held between F / 30 and
// F / B_bridles; the result becomes B_B_ref; redraw.
void commit_spacing_B(Kite& kite);

// Commit of C_C: empty takes C_C_ref, then held between E / 30 and (E + H / 3) / C_bridles.
void commit_spacing_C(Kite& kite);

// Click of either bridling option: lays the window out for the selected mode. Standard bridling
// writes the saved standard lengths back into the bridle fields.
void set_bridling_mode(Kite& kite);

}  // namespace hxr4c

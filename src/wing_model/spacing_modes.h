#pragma once
// The spacings of rows B and C, held within bounds that follow from the planform, and the switch
// between standard and cascade bridling.

#include "wing_model/kite.h"

namespace hxr4c {

// The spacing shown in `field` (B_B or C_C) at the reference size: what the commit of A scales
// from, as it scales a bridle's reference length. So a spacing follows the master size, and
// entering and leaving its field at any size changes nothing.
double spacing_reference(const Kite& kite, FieldName field);

// Commit of B_B: empty (or unreadable) takes B_B_ref at the kite's size, then held between
// F / 30 and F / B_bridles; the result at the reference size becomes B_B_ref; redraw.
void commit_spacing_B(Kite& kite);

// Commit of C_C: alike, held between E / 30 and (E + H / 3) / C_bridles.
void commit_spacing_C(Kite& kite);

// Click of either bridling option: lays the window out for the selected mode. Standard bridling
// writes the saved standard lengths back into the bridle fields. Both redraw: cascade bridling so
// that the fields show the secondary bridles of the kite at once, standard so that the cascade's
// junctions leave the drawing.
void set_bridling_mode(Kite& kite);

}  // namespace hxr4c

#pragma once
// What a change of a bridle, primary or handle field does: the text is normalised to two decimals
// at once, and a bridle's reference length follows it. A text that is not a number (pasted
// letters, a lone separator) counts as an emptied field and is refilled.

#include "wing_model/kite.h"

namespace hxr4c {

// Change of A_length, B_length or C_length entry i: normalise and rescale the reference slot to
// the reference size. Does not redraw.
void commit_bridle_length(Kite& kite, Row row, int i);

// Change of A_pri, B_pri or C_pri: normalise (empty: the primary reference), then redraw.
void commit_primary(Kite& kite, Row row);

// Change of handle entry i: normalise (empty: 25.00), then redraw.
void commit_handle(Kite& kite, int i);

}  // namespace hxr4c

#pragma once
// The chart of a sweep: AoA on the left axis and the thickness on the right against the swept
// input, a red dot on the AoA line where a bridle turns red, and a black square on the bottom of
// the AoA axis where the redraw stopped (its angle unknown).

#include <QString>
#include <memory>
#include <string>

#include "app/explore/sweep.h"

class QChart;

namespace hxr4c {

// What the window's caption calls the swept input `name` ("B-B spacing"), in its language.
QString input_caption(const std::string& name);

// The chart of `table`, or an empty one that says what to do when there is no table yet.
std::unique_ptr<QChart> sweep_chart(const SweepTable* table);

}  // namespace hxr4c

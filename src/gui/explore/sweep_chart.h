#pragma once
// The chart of a sweep: AoA on the left axis and the thickness on the right against the swept
// input, a red dot on the AoA line where a bridle turns red, and a black square on the bottom of
// the AoA axis where the redraw stopped (its angle unknown).

#include <QColor>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/explore/sweep.h"

class QChart;

namespace hxr4c {

// A series of the chart as its legend shows it: its name in the window's language, its colour
// and its mark (a line, a dot, a square). AoA, thickness, a bridle red, redraw stopped.
struct LegendEntry {
    QString name;
    QColor colour;
    QString mark;
};
std::vector<LegendEntry> sweep_legend();

// What the window's caption calls the swept input `name` ("B-B spacing"), in its language.
QString input_caption(const std::string& name);

// The chart of `table`, or an empty one that says what to do when there is no table yet. The
// title of an `earlier_kite`'s table says it is of a kite changed since.
std::unique_ptr<QChart> sweep_chart(const SweepTable* table, bool earlier_kite = false);

}  // namespace hxr4c

#pragma once
// Options > Line ends: the builder's table of end types with the length each takes of a line, the
// measuring tension and the tolerance, the canopy pattern's allowances, and the ends of each line
// of the kite where they differ from those of its kind. The dialog itself keeps nothing.

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <array>
#include <vector>

#include "workshop/cutting_list.h"

namespace hxr4c {

class LineEndsDialog : public QDialog {
    Q_OBJECT
public:
    // `lines`: the kite's lines as the cutting list has them, with the ends `settings` give them.
    LineEndsDialog(const WorkshopSettings& settings, const std::vector<CutLine>& lines,
                   QWidget* parent = nullptr);

    // The settings as the dialog shows them; a line keeps its own ends only where they differ
    // from its kind's.
    WorkshopSettings settings() const;

private:
    QWidget* make_line_table(const std::vector<CutLine>& lines, QWidget* parent);

    WorkshopSettings start_;
    std::array<QDoubleSpinBox*, 5> allowance_{};
    QDoubleSpinBox* tension_;
    QDoubleSpinBox* tolerance_;
    // The canopy pattern's allowances, mm: seam, hem, leading edge, tip.
    std::array<QDoubleSpinBox*, 4> canopy_{};
    struct LineRow {
        std::string name;
        LineKind kind;
        QComboBox* upper;
        QComboBox* lower;
    };
    std::vector<LineRow> rows_;
};

}  // namespace hxr4c

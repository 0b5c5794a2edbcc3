#pragma once
// The Explore window's trim ladder: the C row's or the brake lines' knots, each rung labelled with
// the AoA and thickness the kite has when every line of the row is that much shorter or longer.

#include <QGroupBox>
#include <optional>

#include "app/explore/trim_ladder.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace hxr4c {

class TrimLadderPanel : public QGroupBox {
    Q_OBJECT
public:
    TrimLadderPanel(const Calculator& calculator, Platform& platform, QWidget* parent);

    // The last ladder, shown in the table.
    const std::optional<SweepTable>& ladder() const { return ladder_; }

private:
    void make_ladder();
    void show_ladder();

    const Calculator& calculator_;
    Platform& platform_;
    std::optional<SweepTable> ladder_;
    QComboBox* lines_ = nullptr;
    QSpinBox* knots_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* note_ = nullptr;
    QTableWidget* rungs_ = nullptr;
};

}  // namespace hxr4c

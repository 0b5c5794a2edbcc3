#pragma once
// Options > Explore…: a window beside the calculator that sweeps one input of the kite over a
// range, solving each value on a copy of the kite, and plots AoA and the thickness against it,
// marking the values where a bridle turns red or the redraw stops. The table can be saved as
// comma-separated values.

#include <QWidget>
#include <optional>

#include "app/explore/sweep.h"

class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace hxr4c {

class ExploreWindow : public QWidget {
    Q_OBJECT
public:
    ExploreWindow(const Calculator& calculator, Platform& platform, QWidget* parent);

    // The last sweep, shown in the chart.
    const std::optional<SweepTable>& table() const { return table_; }
    // Whether the kite has changed in the main window since the last sweep: the chart and the
    // summary are then of an earlier kite, and say so.
    bool stale() const { return stale_; }
    // After each change the main window makes to the kite.
    void follow_kite();

protected:
    bool event(QEvent* event) override;

private:
    void fill_inputs();
    // The name of the chosen input as a sweep takes it ("B_B"), whatever its caption.
    QString input_name() const;
    void input_changed();
    void propose_range();
    void sweep();
    void show_table();
    void export_csv();

    const Calculator& calculator_;
    Platform& platform_;
    std::optional<SweepTable> table_;
    // The kite the last sweep was of.
    std::optional<CalculatorState> swept_kite_;
    bool stale_ = false;
    QWidget* stale_notice_ = nullptr;
    QComboBox* input_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* summary_ = nullptr;
    QChartView* view_ = nullptr;
};

}  // namespace hxr4c

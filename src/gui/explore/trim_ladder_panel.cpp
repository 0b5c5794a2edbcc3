#include "gui/explore/trim_ladder_panel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/main_window/either_decimal_mark.h"

namespace hxr4c {

TrimLadderPanel::TrimLadderPanel(const Calculator& calculator, Platform& platform, QWidget* parent)
    : QGroupBox(tr("Trim ladder"), parent), calculator_(calculator), platform_(platform) {
    setObjectName("trim_ladder");
    lines_ = new QComboBox(this);
    lines_->setObjectName("trim_lines");
    lines_->addItem(tr("C row"), static_cast<int>(TrimLines::C_row));
    lines_->addItem(tr("brake lines"), static_cast<int>(TrimLines::brake_lines));
    knots_ = new QSpinBox(this);
    knots_->setObjectName("knots");
    knots_->setRange(1, kMaxTrimKnots);
    knots_->setValue(TrimRequest{}.knots);
    knots_->setPrefix("± ");
    step_ = new QDoubleSpinBox(this);
    step_->setObjectName("knot_step");
    step_->setDecimals(2);
    step_->setRange(0.01, 100);
    step_->setValue(TrimRequest{}.step);
    step_->setSuffix(tr(" cm"));
    take_either_decimal_mark(step_, step_->locale().decimalPoint().front());
    auto* make = new QPushButton(tr("&Ladder"), this);
    make->setObjectName("ladder");
    export_ = new QPushButton(tr("Export ladder CS&V…"), this);
    export_->setObjectName("export_ladder");
    export_->setEnabled(false);
    note_ = new QLabel(this);
    note_->setObjectName("ladder_note");
    note_->setWordWrap(true);
    rungs_ = new QTableWidget(0, 4, this);
    rungs_->setObjectName("rungs");
    rungs_->setHorizontalHeaderLabels(
        {tr("change"), tr("AoA"), tr("thickness"), tr("red bridles")});
    rungs_->verticalHeader()->hide();
    rungs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rungs_->horizontalHeader()->setStretchLastSection(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Li&nes"), lines_);
    form->addRow(tr("&Knots"), knots_);
    form->addRow(tr("Knot step"), step_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(make);
    buttons->addWidget(export_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(note_);
    layout->addWidget(rungs_, 1);

    connect(make, &QPushButton::clicked, this, [this] { make_ladder(); });
    connect(export_, &QPushButton::clicked, this, [this] {
        if (ladder_) {
            save_sweep_csv(platform_, *ladder_);
        }
    });
}

void TrimLadderPanel::make_ladder() {
    const TrimRequest request{static_cast<TrimLines>(lines_->currentData().toInt()),
                              knots_->value(), step_->value()};
    auto result = trim_ladder(calculator_, request);
    if (const auto* error = std::get_if<std::string>(&result)) {
        ladder_.reset();
        note_->setText(tr("No ladder: %1.").arg(QString::fromStdString(*error)));
    } else {
        ladder_ = std::get<SweepTable>(std::move(result));
        note_->setText(tr("Every line of the row shortened (−) or lengthened (+) by the change."));
    }
    show_ladder();
}

void TrimLadderPanel::show_ladder() {
    export_->setEnabled(ladder_.has_value());
    rungs_->setRowCount(ladder_ ? static_cast<int>(ladder_->steps.size()) : 0);
    if (!ladder_) {
        return;
    }
    const Kite& kite = calculator_.kite();
    int row = 0;
    for (const SweepStep& rung : ladder_->steps) {
        QString red;
        for (const std::string& name : rung.red) {
            red += (red.isEmpty() ? "" : " ") + QString::fromStdString(name);
        }
        const QString change =
            (rung.value > 0 ? "+" : "") + QString::fromStdString(kite.format(rung.value));
        const QStringList cells{
            change, rung.stopped ? tr("redraw stopped") : QString::fromStdString(rung.AoA),
            rung.stopped ? QString() : QString::fromStdString(rung.Thickness), red};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (!rung.red.empty() || rung.stopped) {
                cell->setForeground(Qt::red);
            }
            rungs_->setItem(row, column, cell);
        }
        ++row;
    }
    rungs_->resizeColumnsToContents();
    rungs_->resizeRowsToContents();
}

}  // namespace hxr4c

/*
 * Shows a separate window that sweeps one of the kite's inputs over a range and charts AoA and
 * thickness at each value, with a trim ladder panel beside the controls. The input list holds the
 * inputs the current kite takes and is refilled whenever the window is activated. Choosing an
 * input proposes a range from its present length. Sweep keeps the run_sweep table, or drops it and
 * shows the error. show_table rebuilds the whole chart from the kept table each time, and Export
 * writes that table, so it is enabled only while one is kept.
 */
#include "window/qt/explore_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "window/qt/trim_ladder_panel.h"
#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

// Each box takes 0 to 9999.99 cm in steps of 0.01.
QDoubleSpinBox* length_box(const char* name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    box->setRange(0, 9999.99);
    box->setSuffix(" cm");
    return box;
}

// An axis that spans `low` to `high` with a little room, or a unit around a single value.
void fit(QValueAxis* axis, double low, double high) {
    // The margin is 5% of the span but at least 0.5, so a flat span gets ±0.5; for 10 to 30 the
    // room is 1, giving 9 to 31 before the axis rounds to nice numbers.
    const double room = std::max((high - low) * 0.05, 0.5);
    axis->setRange(low - room, high + room);
    axis->applyNiceNumbers();
}

}  // namespace

ExploreWindow::ExploreWindow(const Calculator& calculator, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator), platform_(platform) {
    setObjectName("explore");
    setWindowTitle("Explore the kite");

    input_ = new QComboBox(this);
    input_->setObjectName("input");
    from_ = length_box("from", this);
    to_ = length_box("to", this);
    step_ = length_box("step", this);
    // A zero step cannot be entered.
    step_->setMinimum(0.01);
    auto* run = new QPushButton("&Sweep", this);
    run->setObjectName("sweep");
    export_ = new QPushButton("&Export CSV…", this);
    export_->setObjectName("export_csv");
    // Export stays off until a sweep has given a table; show_table sets it after each sweep.
    export_->setEnabled(false);
    summary_ = new QLabel(this);
    summary_->setObjectName("summary");
    view_ = new QChartView(this);
    view_->setObjectName("chart");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(640, 400);

    auto* controls = new QFormLayout;
    controls->addRow("&Input", input_);
    controls->addRow("&From", from_);
    controls->addRow("&To", to_);
    controls->addRow("Ste&p", step_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(export_);
    buttons->addStretch();
    auto* side = new QVBoxLayout;
    side->addLayout(controls);
    side->addLayout(buttons);
    side->addWidget(summary_);
    // Stretch factor 1 gives the ladder panel the side column's spare height.
    side->addWidget(new TrimLadderPanel(calculator, platform, this), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(view_, 1);

    // The list is filled before the signal is connected. The first fill finds no earlier choice,
    // so it selects the first input and proposes its range itself.
    fill_inputs();
    connect(input_, &QComboBox::currentTextChanged, this, [this] { propose_range(); });
    connect(run, &QPushButton::clicked, this, [this] { sweep(); });
    connect(export_, &QPushButton::clicked, this, [this] { export_csv(); });
    // Without a table the chart shows only its prompt title.
    show_table();
}

bool ExploreWindow::event(QEvent* event) {
    // The kite may have changed in the main window meanwhile (a mode, the counts): the list
    // offers the inputs it takes now.
    if (event->type() == QEvent::WindowActivate) {
        fill_inputs();
    }
    return QWidget::event(event);
}

void ExploreWindow::fill_inputs() {
    QStringList names;
    for (const std::string& name : sweep_inputs(calculator_.kite())) {
        names.append(QString::fromStdString(name));
    }
    QStringList shown;
    for (int i = 0; i < input_->count(); ++i) {
        shown.append(input_->itemText(i));
    }
    // An unchanged list returns here, so the user's range is kept on every activation.
    if (names == shown) {
        return;
    }
    const QString current = input_->currentText();
    // Blocking signals stops clear and addItems from calling propose_range, which would overwrite
    // From and To even when the input stays.
    const QSignalBlocker quiet(input_);
    input_->clear();
    input_->addItems(names);
    const int kept = input_->findText(current);
    // The earlier choice survives if the kite still takes it; otherwise the first input is chosen
    // and given a proposed range.
    input_->setCurrentIndex(kept >= 0 ? kept : 0);
    if (kept < 0) {
        propose_range();
    }
}

void ExploreWindow::propose_range() {
    // Half to one and a half times the input's length as the kite has it now.
    const auto id = sweep_input(input_->currentText().toStdString());
    if (!id) {
        return;
    }
    const Kite& kite = calculator_.kite();
    // Text that does not parse counts as 0.
    const double now = parse_number(kite.text(*id), kite.mark.symbol()).value_or(0);
    // For a length of 40 this gives 20 to 60, a span of 40 and a step of 0.5. For 0 it gives 0 to
    // 1 with a step of 0.1, because `to` is at least `from` + 1.
    const double from = std::floor(now * 0.5);
    const double to = std::ceil(std::max(now * 1.5, from + 1));
    from_->setValue(from);
    to_->setValue(to);
    step_->setValue(to - from >= 50 ? 1 : to - from >= 20 ? 0.5 : 0.1);
}

void ExploreWindow::sweep() {
    auto result = run_sweep(calculator_, input_->currentText().toStdString(),
                            {from_->value(), to_->value(), step_->value()});
    if (const auto* error = std::get_if<std::string>(&result)) {
        // A failed sweep drops the old table, so the chart and the export never show a stale
        // result.
        table_.reset();
        summary_->setText(QString::fromStdString("No sweep: " + *error + "."));
    } else {
        // On success the summary is written by show_table.
        table_ = std::get<SweepTable>(std::move(result));
    }
    show_table();
}

void ExploreWindow::show_table() {
    auto* chart = new QChart;
    chart->setTitle(table_ ? QString("AoA and thickness against %1").arg(table_->input.c_str())
                           : QString("Choose an input and a range, then Sweep"));
    auto* aoa = new QLineSeries;
    aoa->setName("AoA (°)");
    aoa->setColor(QColor(0, 90, 200));
    auto* thickness = new QLineSeries;
    thickness->setName("thickness (%)");
    thickness->setColor(QColor(230, 120, 0));
    auto* red = new QScatterSeries;
    red->setName("a bridle red");
    red->setColor(Qt::red);
    red->setMarkerSize(8);
    auto* stopped = new QScatterSeries;
    stopped->setName("redraw stopped");
    stopped->setColor(Qt::black);
    stopped->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    stopped->setMarkerSize(8);

    // When no step has an angle, the AoA axis is fitted to 0 to 1. `first` lets the first angle
    // set both bounds.
    double low = 0;
    double high = 1;
    bool first = true;
    if (table_) {
        for (const SweepStep& step : table_->steps) {
            // A step without an angle draws no AoA point and no red mark, even when it names a
            // red.
            if (step.aoa_degrees) {
                aoa->append(step.value, *step.aoa_degrees);
                low = first ? *step.aoa_degrees : std::min(low, *step.aoa_degrees);
                high = first ? *step.aoa_degrees : std::max(high, *step.aoa_degrees);
                first = false;
                if (!step.red.empty()) {
                    red->append(step.value, *step.aoa_degrees);
                }
            }
            if (step.thickness_percent) {
                thickness->append(step.value, *step.thickness_percent);
            }
        }
    }
    auto* x = new QValueAxis;
    x->setTitleText(table_ ? QString::fromStdString(table_->input + " (cm)") : QString());
    auto* left = new QValueAxis;
    left->setTitleText("AoA (°)");
    auto* right = new QValueAxis;
    right->setTitleText("thickness (%)");
    fit(left, low, high);
    if (table_) {
        // A stopped redraw has no angle: its mark sits on the bottom of the AoA axis.
        for (const SweepStep& step : table_->steps) {
            if (step.stopped) {
                // This uses the AoA axis's bottom after fitting, so the fit above must run first.
                stopped->append(step.value, left->min());
            }
        }
        const auto& steps = table_->steps;
        // The axis runs from the first step's value to the last, and is at least 1 cm wide.
        x->setRange(steps.front().value, std::max(steps.back().value, steps.front().value + 1));
        double tmin = 0;
        double tmax = 1;
        // Without thickness values the right axis is fitted to 0 to 1, which shows as -0.5 to 1.5
        // before nice numbers.
        if (thickness->count() > 0) {
            const auto points = thickness->points();
            const auto [lo, hi] = std::minmax_element(
                points.begin(), points.end(),
                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
            tmin = lo->y();
            tmax = hi->y();
        }
        fit(right, tmin, tmax);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    // AoA, the red marks and the stopped marks share the left axis; thickness alone uses the right
    // one.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(aoa), static_cast<QAbstractSeries*>(red),
          static_cast<QAbstractSeries*>(stopped)}) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(left);
    }
    chart->addSeries(thickness);
    thickness->attachAxis(x);
    thickness->attachAxis(right);

    // The view owns its chart and lets the one it showed before go.
    QChart* old = view_->chart();
    // The new chart is set before the old one is deleted, so the view never holds a deleted chart.
    view_->setChart(chart);
    delete old;

    export_->setEnabled(table_.has_value());
    if (table_) {
        // The summary is only rewritten when a table exists, so a sweep's error text stays in
        // view.
        summary_->setText(QString("%1 values, %2 with a bridle red, %3 with the redraw stopped")
                              .arg(table_->steps.size())
                              .arg(red->count())
                              .arg(stopped->count()));
    }
}

void ExploreWindow::export_csv() {
    if (table_) {
        save_sweep_csv(platform_, *table_);
    }
}

}  // namespace hxr4c

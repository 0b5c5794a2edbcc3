/*
 * Builds the window that sweeps one kite input over a range and charts the result, with the
 * controls and the trim ladder panel in a scrolling column on the left and the stale notice, chart
 * and legend on the right. A sweep stores its table and a recorded copy of the calculator's state.
 * follow_kite compares later states with that copy and flips stale_. show_table rebuilds the
 * chart, notice, export button and summary from table_ and stale_ alone. Activating the window
 * refreshes the input list, and a change of input drops the table and proposes a new range from
 * the input's present length.
 */
#include "gui/explore/explore_window.h"
#include "gui/main_window/close_on_escape.h"
#include "gui/main_window/fit_to_screen.h"
#include "gui/main_window/region_scroll.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/phrase_text.h"
#include "gui/explore/sweep_chart.h"
#include "gui/explore/trim_ladder_panel.h"
#include "gui/main_window/number_keys.h"
#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

// The chart's legend, two entries a row under the chart, its words whole.
QWidget* make_legend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName("legend");
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(12, 0, 12, 0);
    grid->setHorizontalSpacing(6);
    int place = 0;
    for (const LegendEntry& entry : sweep_legend()) {
        auto* mark = new QLabel(entry.mark, legend);
        // The mark's text takes the series' colour through the palette, so it matches its line or
        // marker in the chart.
        QPalette colours = mark->palette();
        colours.setColor(QPalette::WindowText, entry.colour);
        mark->setPalette(colours);
        auto* name = new QLabel(entry.name, legend);
        name->setObjectName(QStringLiteral("legend_%1").arg(place));
        // Each entry takes two grid columns, its mark and its name: place 0 goes to row 0 columns
        // 0–1, place 1 to row 0 columns 2–3, and place 2 to row 1 columns 0–1.
        const int row = place / 2;
        const int column = (place % 2) * 2;
        grid->addWidget(mark, row, column);
        grid->addWidget(name, row, column + 1);
        ++place;
    }
    // Only the name columns stretch, so the marks keep their width and any extra room goes beside
    // the words.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return legend;
}

// A length field in centimetres with two decimals, from 0 to 9999.99, whose key filter beeps
// through the platform. The lambda captures the Platform by reference, so the Platform must
// outlive the box.
QDoubleSpinBox* length_box(const char* name, Platform& platform, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    box->setRange(0, 9999.99);
    box->setSuffix(ExploreWindow::tr(" cm"));
    filter_number_keys(box, box->locale().decimalPoint().front(), [&platform] { platform.beep(); });
    return box;
}

// `contents` in a region that scrolls up and down, as wide as they are.
RegionScroll* scrolled(QLayout* contents, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setLayout(contents);
    auto* scroll = new RegionScroll(parent);
    scroll->setObjectName("explore_controls");
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(box);
    // The minimum width is the contents' preferred width plus a vertical scroll bar's, so the bar
    // can appear without squeezing the contents. Horizontal scrolling is off.
    scroll->setMinimumWidth(box->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}

// The notice over the chart once the kite has changed since the sweep, with its button to sweep
// again ("sweep_again").
QFrame* make_stale_notice(QWidget* parent) {
    auto* notice = new QFrame(parent);
    notice->setObjectName("stale_notice");
    notice->setAutoFillBackground(true);
    QPalette notice_colours = notice->palette();
    notice_colours.setColor(QPalette::Window, QColor(255, 243, 205));
    notice_colours.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(notice_colours);
    auto* notice_text = new QLabel(
        ExploreWindow::tr(
            "The kite has changed since this sweep: the chart and the summary are of an earlier "
            "kite."),
        notice);
    notice_text->setWordWrap(true);
    auto* again = new QPushButton(ExploreWindow::tr("Sweep &again"), notice);
    // The object name lets the constructor find this button with findChild and connect it to
    // sweep.
    again->setObjectName("sweep_again");
    auto* notice_row = new QHBoxLayout(notice);
    notice_row->addWidget(notice_text, 1);
    notice_row->addWidget(again);
    // Hidden at first; show_table shows it only while stale_ is set.
    notice->hide();
    return notice;
}

}  // namespace

ExploreWindow::ExploreWindow(const Calculator& calculator, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator), platform_(platform) {
    setObjectName("explore");
    setWindowTitle(tr("Explore the kite"));
    close_on_escape(this);

    input_ = new QComboBox(this);
    input_->setObjectName("input");
    from_ = length_box("from", platform, this);
    to_ = length_box("to", platform, this);
    step_ = length_box("step", platform, this);
    // Unlike from and to, the step has a floor of 0.01 rather than 0.
    step_->setMinimum(0.01);
    auto* run = new QPushButton(tr("&Sweep"), this);
    run->setObjectName("sweep");
    export_ = new QPushButton(tr("&Export CSV…"), this);
    export_->setObjectName("export_csv");
    // Off until a table exists; show_table enables it.
    export_->setEnabled(false);
    summary_ = new QLabel(this);
    summary_->setObjectName("summary");
    summary_->setWordWrap(true);
    stale_notice_ = make_stale_notice(this);
    // The notice's own button, found by its object name so it can be connected to sweep below.
    auto* again = stale_notice_->findChild<QPushButton*>("sweep_again");
    view_ = new QChartView(this);
    view_->setObjectName("chart");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(320, 240);

    auto* controls = new QFormLayout;
    controls->addRow(tr("&Input"), input_);
    controls->addRow(tr("&From"), from_);
    controls->addRow(tr("&To"), to_);
    controls->addRow(tr("Ste&p"), step_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(export_);
    buttons->addStretch();
    auto* side = new QVBoxLayout;
    side->addLayout(controls);
    side->addLayout(buttons);
    side->addWidget(summary_);
    // The trim ladder takes the column's remaining height (stretch 1).
    side->addWidget(new TrimLadderPanel(calculator, platform, this), 1);
    // The controls scroll on a screen too small for them and the whole ladder.
    auto* controls_scroll = scrolled(side, this);
    auto* chart_side = new QVBoxLayout;
    chart_side->addWidget(stale_notice_);
    chart_side->addWidget(view_, 1);
    chart_side->addWidget(make_legend(this));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(controls_scroll);
    layout->addLayout(chart_side, 1);
    // Sized from the layout's preferred size, so every widget must be in place first.
    fit_to_screen(this, sizeHint());

    // The list is filled before the currentIndexChanged connection is made. fill_inputs blocks
    // that signal anyway and calls input_changed itself when the chosen input is lost.
    fill_inputs();
    connect(input_, &QComboBox::currentIndexChanged, this, [this] { input_changed(); });
    connect(run, &QPushButton::clicked, this, [this] { sweep(); });
    connect(again, &QPushButton::clicked, this, [this] { sweep(); });
    connect(export_, &QPushButton::clicked, this, [this] { export_csv(); });
    // Shows the empty chart with its instruction title and leaves export disabled while there is
    // no table.
    show_table();
}

bool ExploreWindow::event(QEvent* event) {
    // The kite may have changed in the main window meanwhile (a mode, the counts): the list
    // offers the inputs it takes now.
    if (event->type() == QEvent::WindowActivate) {
        fill_inputs();
    }
    // The event is still passed on, so activation keeps its normal handling.
    return QWidget::event(event);
}

void ExploreWindow::fill_inputs() {
    // Each input shown by the window's caption for it, carrying the name a sweep takes.
    QStringList names;
    for (const std::string& name : sweep_inputs(calculator_.kite())) {
        names.append(QString::fromStdString(name));
    }
    QStringList shown;
    for (int i = 0; i < input_->count(); ++i) {
        shown.append(input_->itemData(i).toString());
    }
    // The same names in the same order leave the list alone, which keeps the choice and the range
    // the user entered.
    if (names == shown) {
        return;
    }
    const QString current = input_name();
    // Signals stay blocked while the list is rebuilt, so clear and addItem do not each trigger
    // input_changed.
    const QSignalBlocker quiet(input_);
    input_->clear();
    for (const QString& name : names) {
        input_->addItem(input_caption(name.toStdString()), name);
    }
    // If the previous input is still offered, even at another index, it stays chosen and the table
    // is kept. Otherwise the first input is chosen, and input_changed is called by hand because
    // the blocked signal will not call it.
    const int kept = input_->findData(current);
    input_->setCurrentIndex(kept >= 0 ? kept : 0);
    if (kept < 0) {
        input_changed();
    }
}

QString ExploreWindow::input_name() const { return input_->currentData().toString(); }

void ExploreWindow::input_changed() {
    // A chart of another input no longer answers what the window asks.
    table_.reset();
    summary_->clear();
    // With no table, show_table also clears stale_ and hides the notice.
    show_table();
    propose_range();
}

void ExploreWindow::propose_range() {
    // Half to one and a half times the input's length as the kite has it now.
    const auto id = sweep_input(input_name().toStdString());
    // An input name the sweep does not know leaves the range fields as they are.
    if (!id) {
        return;
    }
    const Kite& kite = calculator_.kite();
    // A length that does not parse counts as 0. That gives from 0 and to ceil(max(0, 1)) = 1,
    // stepped by 0.1.
    const double now = parse_number(kite.text(*id), kite.mark.symbol()).value_or(0);
    const double from = std::floor(now * 0.5);
    // The upper end is at least one above the lower. Example: a length of 37.4 gives from
    // floor(18.7) = 18 and to ceil(56.1) = 57, a width of 39.
    const double to = std::ceil(std::max(now * 1.5, from + 1));
    from_->setValue(from);
    to_->setValue(to);
    // The step is 1 for a width of 50 or more, 0.5 from 20 to under 50, and 0.1 below that, so the
    // 18 to 57 example steps by 0.5.
    step_->setValue(to - from >= 50 ? 1 : to - from >= 20 ? 0.5 : 0.1);
}

void ExploreWindow::sweep() {
    auto result = run_sweep(calculator_, input_name().toStdString(),
                            {from_->value(), to_->value(), step_->value()});
    // run_sweep yields either an error text or a table. An error drops any earlier table, and its
    // message survives show_table because that returns before setting the summary when there is no
    // table.
    if (const auto* error = std::get_if<std::string>(&result)) {
        table_.reset();
        summary_->setText(tr("No sweep: %1.").arg(QString::fromStdString(*error)));
    } else {
        table_ = std::get<SweepTable>(std::move(result));
    }
    // Recorded even when the sweep failed; follow_kite ignores it while there is no table.
    swept_kite_ = calculator_.recorded_state();
    stale_ = false;
    show_table();
}

void ExploreWindow::follow_kite() {
    // The kite is its numbers and its form; a redraw of the same kite (the window resized) leaves
    // the results its own, and so does Undo back to the swept kite.
    const CalculatorState& now = calculator_.recorded_state();
    // Stale needs both a table and a recorded kite, and then only a model or form that differs
    // from the recorded one. Both are compared by value through the pointers the states hold.
    const bool stale = table_ && swept_kite_ &&
                       !(*now.model == *swept_kite_->model && *now.form == *swept_kite_->form);
    // The chart is rebuilt only when the flag flips, not on every change to the kite.
    if (stale != stale_) {
        stale_ = stale;
        show_table();
    }
}

void ExploreWindow::show_table() {
    // The view owns its chart and hands back the one it showed before.
    const std::unique_ptr<QChart> old(view_->chart());
    // Without a table there is nothing to be stale. Clearing the flag here keeps the notice and
    // the chart title from speaking of an earlier kite.
    if (!table_) {
        stale_ = false;
    }
    // The chart is built with the current stale_ so its title can say it is of an earlier kite;
    // the view takes ownership of the released chart.
    view_->setChart(sweep_chart(table_ ? &*table_ : nullptr, stale_).release());
    stale_notice_->setVisible(stale_);
    export_->setEnabled(table_.has_value());
    if (!table_) {
        return;
    }
    const auto count = [this](auto&& marked) {
        return std::count_if(table_->steps.begin(), table_->steps.end(), marked);
    };
    // A step counts as red only when it has red bridles and an AoA, matching the red dots the
    // chart draws on the AoA line.
    const auto red = count([](const SweepStep& s) { return !s.red.empty() && s.aoa_degrees; });
    const auto stopped = count([](const SweepStep& s) { return s.stopped; });
    // Example: 41 steps, 3 of them red and 2 stopped, read "41 values, 3 with a bridle red, 2 with
    // the redraw stopped".
    QString summary = tr("%1 values, %2 with a bridle red, %3 with the redraw stopped")
                          .arg(table_->steps.size())
                          .arg(red)
                          .arg(stopped);
    // The first stop says which length could not be reached; the others are usually alike.
    const auto first_stop = std::find_if(table_->steps.begin(), table_->steps.end(),
                                         [](const SweepStep& s) { return s.stopped; });
    if (first_stop != table_->steps.end()) {
        summary +=
            tr(" (at %1: %2)")
                .arg(QString::fromStdString(calculator_.kite().format(first_stop->value)),
                     QString::fromStdString(reason_text(platform_, first_stop->stop_reason)));
    }
    // The prefix wraps the whole summary, the first stop included.
    if (stale_) {
        summary = tr("Of an earlier kite: %1").arg(summary);
    }
    summary_->setText(summary);
}

void ExploreWindow::export_csv() {
    // The export button is off without a table, and this check guards the call as well. stale_ is
    // passed along with the table.
    if (table_) {
        save_sweep_csv(platform_, *table_, stale_);
    }
}

}  // namespace hxr4c

/*
 * Builds the trim ladder box inside the Explore window. A choice of line row, a knot count and a
 * knot step feed trim_ladder, whose rungs are listed one per table row and can be exported.
 * make_ladder runs the calculation and stores either the result or the reason it failed.
 * show_ladder then rebuilds the columns, rows and export state from that stored result, adding the
 * C angle and C depth columns only when the ladder asks for them.
 */
#include "gui/explore/trim_ladder_panel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/phrase_text.h"
#include "gui/main_window/number_keys.h"

namespace hxr4c {

namespace {

// The table of rungs, with room for the whole ladder as it comes (three knots each way and the
// kite as it is) and for the C ladder's columns side by side, its widest, so that the first
// ladder neither scrolls nor grows the window.
QTableWidget* make_rungs_table(QWidget* parent) {
    auto* rungs = new QTableWidget(0, 6, parent);
    rungs->setObjectName("rungs");
    rungs->verticalHeader()->hide();
    rungs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rungs->horizontalHeader()->setStretchLastSection(true);
    rungs->setHorizontalHeaderLabels(
        {TrimLadderPanel::tr("change"), TrimLadderPanel::tr("AoA"),
         TrimLadderPanel::tr("thickness"), TrimLadderPanel::tr("C angle"),
         TrimLadderPanel::tr("C depth"), TrimLadderPanel::tr("red bridles")});
    rungs->resizeColumnsToContents();
    // Rows shown without scrolling: the default knot count each way plus one for the kite as it
    // is, so a default of k knots gives 2k + 1 rows.
    constexpr int kRungsShown = 2 * TrimRequest{}.knots + 1;
    // The width is the headers' length plus a vertical scroll bar and both frame edges.
    // resizeColumnsToContents must run first so the headers have their content widths.
    rungs->setMinimumWidth(rungs->horizontalHeader()->length() +
                           rungs->verticalScrollBar()->sizeHint().width() +
                           2 * rungs->frameWidth());
    // The height covers the header, kRungsShown rows of default height, a horizontal scroll bar
    // and the frame.
    rungs->setMinimumHeight(rungs->horizontalHeader()->sizeHint().height() +
                            kRungsShown * rungs->verticalHeader()->defaultSectionSize() +
                            rungs->horizontalScrollBar()->sizeHint().height() +
                            2 * rungs->frameWidth());
    return rungs;
}

}  // namespace

TrimLadderPanel::TrimLadderPanel(const Calculator& calculator, Platform& platform, QWidget* parent)
    : QGroupBox(tr("Trim ladder"), parent), calculator_(calculator), platform_(platform) {
    setObjectName("trim_ladder");
    lines_ = new QComboBox(this);
    lines_->setObjectName("trim_lines");
    // Each item carries its TrimLines value as an int, which make_ladder casts back.
    lines_->addItem(tr("C row"), static_cast<int>(TrimLines::C_row));
    lines_->addItem(tr("brake lines"), static_cast<int>(TrimLines::brake_lines));
    knots_ = new QSpinBox(this);
    knots_->setObjectName("knots");
    // The count runs from 1 to kMaxTrimKnots and starts at the request's default.
    knots_->setRange(1, kMaxTrimKnots);
    knots_->setValue(TrimRequest{}.knots);
    knots_->setPrefix("± ");
    const auto beep = [&platform] { platform.beep(); };
    // One beep lambda, holding the platform reference, serves both number filters.
    filter_number_keys(knots_, knots_->locale().decimalPoint().front(), beep);
    step_ = new QDoubleSpinBox(this);
    step_->setObjectName("knot_step");
    step_->setDecimals(2);
    step_->setRange(0.01, 100);
    step_->setValue(TrimRequest{}.step);
    step_->setSuffix(tr(" cm"));
    filter_number_keys(step_, step_->locale().decimalPoint().front(), beep);
    auto* make = new QPushButton(tr("&Ladder"), this);
    make->setObjectName("ladder");
    export_ = new QPushButton(tr("Export ladder CS&V…"), this);
    export_->setObjectName("export_ladder");
    // Off until a ladder exists; show_ladder sets it from ladder_.
    export_->setEnabled(false);
    note_ = new QLabel(this);
    note_->setObjectName("ladder_note");
    note_->setWordWrap(true);
    rungs_ = make_rungs_table(this);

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
    // The ladder is passed on its own, without a stale flag.
    connect(export_, &QPushButton::clicked, this, [this] {
        if (ladder_) {
            save_sweep_csv(platform_, *ladder_);
        }
    });
    // The empty table gets its column headers from show_ladder.
    show_ladder();
}

void TrimLadderPanel::make_ladder() {
    // Read from the three controls in the order TrimRequest takes them.
    const TrimRequest request{static_cast<TrimLines>(lines_->currentData().toInt()),
                              knots_->value(), step_->value()};
    auto result = trim_ladder(calculator_, request);
    // A failure drops any earlier ladder and shows its reason through reason_text. Success
    // replaces the ladder and explains the sign of the change column.
    if (const auto* error = std::get_if<std::string>(&result)) {
        ladder_.reset();
        note_->setText(
            tr("No ladder: %1.").arg(QString::fromStdString(reason_text(platform_, *error))));
    } else {
        ladder_ = std::get<SweepTable>(std::move(result));
        note_->setText(tr("Every line of the row shortened (−) or lengthened (+) by the change."));
    }
    show_ladder();
}

void TrimLadderPanel::show_ladder() {
    export_->setEnabled(ladder_.has_value());
    // Row A hardly moves when the C lines do, so the C ladder shows row C's own profile too.
    const bool C_profile = ladder_ && ladder_->shows_C_profile;
    // The columns are rebuilt on each call: three fixed ones, the two C columns when asked for,
    // and red bridles last, so 4 or 6 in all.
    QStringList columns{tr("change"), tr("AoA"), tr("thickness")};
    if (C_profile) {
        columns << tr("C angle") << tr("C depth");
    }
    columns << tr("red bridles");
    rungs_->setColumnCount(static_cast<int>(columns.size()));
    rungs_->setHorizontalHeaderLabels(columns);
    // The row count is set before the cells are. With no ladder the table is emptied but keeps its
    // headers.
    rungs_->setRowCount(ladder_ ? static_cast<int>(ladder_->steps.size()) : 0);
    if (!ladder_) {
        return;
    }
    const Kite& kite = calculator_.kite();
    const QChar mark = kite.mark.symbol();
    // One decimal, with the kite's decimal mark in place of the point, or an empty cell when the
    // value is missing. Example: 12.34 with a ',' mark shows "12,3°".
    const auto measure = [mark](const std::optional<double>& x, const char* unit) {
        return x ? QString::number(*x, 'f', 1).replace('.', mark) + unit : QString();
    };
    int row = 0;
    for (const SweepStep& rung : ladder_->steps) {
        QString red;
        for (const std::string& name : rung.red) {
            red += (red.isEmpty() ? "" : " ") + QString::fromStdString(name);
        }
        // Only positive changes get a "+" here; zero gets none.
        const QString change =
            (rung.value > 0 ? "+" : "") + QString::fromStdString(kite.format(rung.value));
        // A stopped rung puts its stop reason in the AoA column and leaves the thickness empty.
        QStringList cells{
            change,
            rung.stopped
                ? tr("redraw stopped: %1")
                      .arg(QString::fromStdString(reason_text(platform_, rung.stop_reason)))
                : QString::fromStdString(rung.AoA),
            rung.stopped ? QString() : QString::fromStdString(rung.Thickness)};
        if (C_profile) {
            cells << measure(rung.C_angle_degrees, "°") << measure(rung.C_depth_percent, "%");
        }
        cells << red;
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // Every cell of a rung turns red when any bridle is red or the redraw stopped.
            if (!rung.red.empty() || rung.stopped) {
                cell->setForeground(Qt::red);
            }
            rungs_->setItem(row, column, cell);
        }
        ++row;
    }
    // The columns are refitted once all the cells are set.
    rungs_->resizeColumnsToContents();
}

}  // namespace hxr4c

#include "gui/pattern/pattern_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/commands/canopy_pattern_files.h"
#include "gui/main_window/close_on_escape.h"
#include "gui/main_window/fit_to_screen.h"
#include "gui/pattern/pattern_view.h"
#include "pattern/pattern_failure.h"
#include "platform/render/pattern_pdf.h"
#include "wing_model/number_text.h"

namespace hxr4c {

PatternWindow::PatternWindow(const Calculator& calculator, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator), platform_(platform) {
    setObjectName("pattern_window");
    setWindowTitle(tr("Canopy pattern"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    add_choices(bar);
    save_ = new QPushButton(tr("&Save…"), this);
    save_->setObjectName("save_pattern");
    bar->addStretch(1);
    view_ = new PatternView(this);
    view_->setToolTip(tr("The wheel zooms; drag to move the pattern."));
    // Each a button and its keys anywhere in the window: Ctrl++, Ctrl+−, Ctrl+0.
    const auto zoom_button = [&](const char* name, const QString& text, const QString& tip,
                                 const QList<QKeySequence>& keys, void (PatternView::*zoom)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            tip, keys.constFirst().toString(QKeySequence::NativeText)));
        connect(action, &QAction::triggered, view_, zoom);
        addAction(action);
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("%1_button").arg(name));
        button->setDefaultAction(action);
        bar->addWidget(button);
    };
    zoom_button("zoom_out", QStringLiteral("−"), tr("Zoom out"),
                {QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Underscore)},
                &PatternView::zoom_out);
    zoom_button("zoom_in", QStringLiteral("+"), tr("Zoom in"),
                {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                &PatternView::zoom_in);
    zoom_button("zoom_fit", tr("Fit"), tr("The whole pattern"),
                {QKeySequence(Qt::CTRL | Qt::Key_0)}, &PatternView::fit);
    bar->addSpacing(12);
    bar->addWidget(save_);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    status_ = new QLabel(this);
    status_->setObjectName("pattern_status");
    status_->setWordWrap(true);
    layout->addWidget(status_);

    connect(paper_, &QComboBox::currentIndexChanged, this, &PatternWindow::show_paper);
    connect(strips_, &QCheckBox::toggled, this, &PatternWindow::follow_kite);
    connect(save_, &QPushButton::clicked, this, &PatternWindow::save);
    follow_kite();
    close_on_escape(this);
    // The preview scales to what it is given, so on a small screen it takes what there is.
    fit_to_screen(this, QSize(1000, 620));
}

void PatternWindow::add_choices(QHBoxLayout* bar) {
    paper_ = new QComboBox(this);
    paper_->setObjectName("paper");
    paper_->addItem(tr("A4 pages"), static_cast<int>(Paper::A4));
    paper_->addItem(tr("Letter pages"), static_cast<int>(Paper::Letter));
    paper_->addItem(tr("A3 pages"), static_cast<int>(Paper::A3));
    paper_->addItem(tr("One sheet (plotter, copy shop)"), static_cast<int>(Paper::sheet));
    paper_->setCurrentIndex(paper_->findData(static_cast<int>(home_paper())));
    auto* caption = new QLabel(tr("&Paper:"), this);
    caption->setBuddy(paper_);
    bar->addWidget(caption);
    bar->addWidget(paper_);
    // The roll's width as the materials keep it, in the words the builder reads on the roll.
    strips_ = new QCheckBox(
        tr("split for a roll of %1 cm")
            .arg(QString::fromStdString(format_general(platform_.materials().roll_width_cm,
                                                       calculator_.kite().mark.symbol()))),
        this);
    strips_->setObjectName("split_for_roll");
    bar->addWidget(strips_);
}

void PatternWindow::follow_kite() {
    // Save writes the kite as it stands, so the preview shows that kite too.
    pattern_.reset();
    QString failure;
    try {
        pattern_ = canopy_pattern(calculator_, platform_, strips_->isChecked());
    } catch (const PatternFailure& why) {
        failure = QString::fromStdString(pattern_failure_message(platform_, why.what()));
    }
    save_->setEnabled(pattern_.has_value());
    paper_->setEnabled(pattern_.has_value());
    show_paper();
    if (!pattern_) {
        status_->setText(failure);
    }
}

void PatternWindow::show_paper() {
    if (!pattern_) {
        view_->show_pattern(nullptr, std::nullopt);
        return;
    }
    const Tiling tiling = tile(*pattern_, paper());
    view_->show_pattern(&*pattern_, tiling);
    status_->setText(
        paper() == Paper::sheet
            // The sheet as printed: the layout and the strip above it.
            ? tr("One sheet of %1 × %2 mm.")
                  .arg(std::lround(tiling.paper.width_mm))
                  .arg(std::lround(tiling.paper.height_mm))
            : tr("%1 pages to print at 100 %, after the sheet map.").arg(tiling.tiles.size()));
}

Paper PatternWindow::paper() const { return static_cast<Paper>(paper_->currentData().toInt()); }

void PatternWindow::save() {
    const auto path =
        save_canopy_pattern_Click(calculator_, platform_, paper(), strips_->isChecked());
    // The file dialog and any message stand over this window; closed, they leave it in front.
    raise();
    activateWindow();
    if (path) {
        status_->setText(tr("The pattern was written to %1.").arg(QString::fromStdString(*path)));
    }
}

}  // namespace hxr4c

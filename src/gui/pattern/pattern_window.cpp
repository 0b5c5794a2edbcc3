#include "gui/pattern/pattern_window.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/commands/canopy_pattern_files.h"
#include "gui/main_window/close_on_escape.h"
#include "gui/main_window/fit_to_screen.h"
#include "pattern/pattern_failure.h"
#include "platform/render/pattern_painting.h"
#include "platform/render/pattern_pdf.h"

namespace hxr4c {

// The layout scaled to the widget, the pages of the paper drawn over it: those printed solid and
// numbered by row and column, those left out dotted.
class PatternView final : public QWidget {
public:
    explicit PatternView(QWidget* parent) : QWidget(parent) {
        setObjectName("pattern_view");
        setMinimumSize(640, 360);
    }

    void show_pattern(const Pattern* pattern, std::optional<Tiling> tiling) {
        pattern_ = pattern;
        tiling_ = std::move(tiling);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (pattern_ == nullptr || pattern_->width_mm <= 0 || pattern_->height_mm <= 0) {
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // One widget pixel a page millimetre; the layout and every page's window scaled into the
        // widget, the pages reaching past the layout.
        PagePainter page(painter, 1);
        Box extent{0, 0, pattern_->width_mm, pattern_->height_mm};
        if (tiling_ && tiling_->tiles.size() > 1) {
            extent = tiling_extent(*tiling_, *pattern_);
        }
        const double scale = std::min((width() - 20) / (extent.right - extent.left),
                                      (height() - 20) / (extent.top - extent.bottom));
        const View view{extent.left, extent.top, 10, 10, scale};
        paint_pattern(page, *pattern_, view, scale > 0.25);
        if (!tiling_ || tiling_->tiles.size() < 2) {
            return;
        }
        const Tiling& t = *tiling_;
        for (int row = 1; row <= t.rows; ++row) {
            for (int column = 1; column <= t.columns; ++column) {
                const Tile window = window_at(t, row, column);
                const bool printed = is_printed(t, row, column);
                const QPointF corner = view({window.left_mm, window.top_mm});
                painter.setPen(QPen(printed ? QColor(90, 90, 90) : kGuideColour, 1,
                                    printed ? Qt::SolidLine : Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(
                    QRectF(corner, QSizeF(t.window_width_mm * scale, t.window_height_mm * scale)));
                if (printed) {
                    painter.setPen(QColor(90, 90, 90));
                    painter.drawText(corner + QPointF(3, 12),
                                     QStringLiteral("%1,%2").arg(row).arg(column));
                }
            }
        }
    }

private:
    const Pattern* pattern_ = nullptr;
    std::optional<Tiling> tiling_;
};

PatternWindow::PatternWindow(const Calculator& calculator, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator), platform_(platform) {
    setObjectName("pattern_window");
    setWindowTitle(tr("Canopy pattern"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    paper_ = new QComboBox(this);
    paper_->setObjectName("paper");
    paper_->addItem(tr("A4 pages"), static_cast<int>(Paper::A4));
    paper_->addItem(tr("Letter pages"), static_cast<int>(Paper::Letter));
    paper_->addItem(tr("A3 pages"), static_cast<int>(Paper::A3));
    paper_->addItem(tr("One sheet (plotter, copy shop)"), static_cast<int>(Paper::sheet));
    paper_->setCurrentIndex(paper_->findData(static_cast<int>(home_paper())));
    save_ = new QPushButton(tr("&Save…"), this);
    save_->setObjectName("save_pattern");
    auto* caption = new QLabel(tr("&Paper:"), this);
    caption->setBuddy(paper_);
    bar->addWidget(caption);
    bar->addWidget(paper_);
    bar->addStretch(1);
    bar->addWidget(save_);
    layout->addLayout(bar);
    view_ = new PatternView(this);
    layout->addWidget(view_, 1);
    status_ = new QLabel(this);
    status_->setObjectName("pattern_status");
    status_->setWordWrap(true);
    layout->addWidget(status_);

    connect(paper_, &QComboBox::currentIndexChanged, this, &PatternWindow::show_paper);
    connect(save_, &QPushButton::clicked, this, &PatternWindow::save);
    follow_kite();
    close_on_escape(this);
    // The preview scales to what it is given, so on a small screen it takes what there is.
    fit_to_screen(this, QSize(1000, 620));
}

void PatternWindow::follow_kite() {
    // Save writes the kite as it stands, so the preview shows that kite too.
    pattern_.reset();
    QString failure;
    try {
        pattern_ = canopy_pattern(calculator_, platform_);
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
    if (const auto path = save_canopy_pattern_Click(calculator_, platform_, paper())) {
        status_->setText(tr("The pattern was written to %1.").arg(QString::fromStdString(*path)));
    }
}

}  // namespace hxr4c

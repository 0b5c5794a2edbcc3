#include "gui/compare/compare_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/phrase_text.h"
#include "gui/main_window/close_on_escape.h"
#include "gui/main_window/fit_to_screen.h"
#include "platform/render/painter_surface.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

enum Column { kName, kFirst, kSecond, kDifference, kPercent };

// Both kites' profiles at one scale, the second dashed, each named in a line above them.
class OverlayView final : public QWidget {
public:
    OverlayView(const KiteComparison& comparison, QWidget* parent)
        : QWidget(parent), comparison_(comparison) {
        setMinimumSize(320, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(font());
        const int line = metrics.lineSpacing();
        const int margin = 6;
        // The legend: a stroke as each kite is drawn, and its name.
        int y = margin + line / 2;
        for (const auto& [style, name] : {std::pair{Qt::SolidLine, comparison_.first_name},
                                          std::pair{Qt::DashLine, comparison_.second_name}}) {
            QPen pen(Qt::black, 2, style);
            painter.setPen(pen);
            painter.drawLine(margin, y, margin + 36, y);
            painter.setPen(Qt::black);
            painter.drawText(margin + 44, y + metrics.ascent() / 2 - 1,
                             QString::fromStdString(name));
            y += line;
        }
        const QRectF area = QRectF(rect()).adjusted(margin, y, -margin, -margin);
        {
            PainterSurface first(painter, area);
            comparison_.profiles.first.replay(first);
        }
        PainterSurface second(painter, area, 1.0, Qt::DashLine);
        comparison_.profiles.second.replay(second);
    }

private:
    const KiteComparison& comparison_;
};

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

CompareWindow::CompareWindow(Calculator& calculator, Platform& platform,
                             std::function<std::vector<KeptKiteRow>()> kept_kites, QWidget* parent)
    : QWidget(parent, Qt::Window),
      calculator_(calculator),
      platform_(platform),
      kept_kites_(std::move(kept_kites)),
      settings_(platform.workshop_settings()) {
    setObjectName("compare");
    setWindowTitle(tr("Compare two kites"));
    close_on_escape(this);
    other_label_ = new QLabel(this);
    other_label_->setObjectName("other_kite");
    other_label_->setWordWrap(true);
    profiles_ = new OverlayView(comparison_, this);
    profiles_->setObjectName("profiles");
    results_ = new QLabel(this);
    results_->setObjectName("results");
    results_->setWordWrap(true);
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName("differences");
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    only_differences_ = new QCheckBox(tr("only what differs"), this);
    only_differences_->setObjectName("only_differences");
    only_differences_->setChecked(true);
    lines_ = new QListWidget(this);
    lines_->setObjectName("lines");
    connect(only_differences_, &QCheckBox::toggled, this, [this] { show_rows(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source_buttons());
    layout->addWidget(other_label_);
    auto* picture = new QVBoxLayout;
    picture->addWidget(profiles_, 1);
    picture->addWidget(results_);
    auto* lists = new QVBoxLayout;
    lists->addWidget(table_, 3);
    lists->addWidget(only_differences_);
    lists->addWidget(new QLabel(tr("Lines to re-tie, cut or take off:"), this));
    lists->addWidget(lines_, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(picture, 1);
    middle->addLayout(lists, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(command_buttons());
    fit_to_screen(this, QSize(1040, 680));
    compare_before_changes();
}

QPushButton* CompareWindow::button(const QString& text, const char* name) {
    auto* made = new QPushButton(text, this);
    made->setObjectName(name);
    return made;
}

QHBoxLayout* CompareWindow::source_buttons() {
    auto* file = button(tr("&Dimension file…"), "other_file");
    auto* kept = button(tr("&Kept kite…"), "other_kept");
    auto* before = button(tr("&Before my changes"), "other_before");
    connect(file, &QPushButton::clicked, this, [this] { choose_file(); });
    connect(kept, &QPushButton::clicked, this, [this] { choose_kept_kite(); });
    connect(before, &QPushButton::clicked, this, [this] { compare_before_changes(); });
    auto* sources = new QHBoxLayout;
    sources->addWidget(new QLabel(tr("Compare with:"), this));
    sources->addWidget(file);
    sources->addWidget(kept);
    sources->addWidget(before);
    sources->addStretch();
    return sources;
}

QHBoxLayout* CompareWindow::command_buttons() {
    auto* export_csv = button(tr("Export CSV…"), "export_csv");
    auto* swap = button(tr("Swap"), "swap");
    auto* open = button(tr("Open the other kite"), "open_other");
    auto* close = button(tr("Close"), "close");
    connect(export_csv, &QPushButton::clicked, this,
            [this] { save_comparison_csv(platform_, comparison_); });
    connect(swap, &QPushButton::clicked, this, [this] {
        swapped_ = !swapped_;
        recompare();
    });
    connect(open, &QPushButton::clicked, this, [this] { open_other(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_csv);
    buttons->addWidget(swap);
    buttons->addWidget(open);
    buttons->addStretch();
    buttons->addWidget(close);
    return buttons;
}

void CompareWindow::choose_file() {
    std::optional<OtherKite> other;
    try {
        other = choose_other_dimension_file(calculator_, platform_);
    } catch (const RunFailure&) {
        // The copy could not be solved: nothing to compare with.
    }
    // The file dialog handed the focus back to the main window, its parent.
    raise();
    activateWindow();
    take(std::move(other), Source::file);
}

void CompareWindow::choose_kept_kite() {
    const std::vector<KeptKiteRow> rows = kept_kites_ ? kept_kites_() : std::vector<KeptKiteRow>{};
    if (rows.empty()) {
        platform_.message(tr("No kite has been kept from an earlier session yet.").toStdString());
        return;
    }
    KeptKitesDialog dialog(rows, this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen_path().isEmpty()) {
        return;
    }
    const QString path = dialog.chosen_path();
    QString name;
    for (const KeptKiteRow& row : rows) {
        name = row.path == path ? row.text : name;
    }
    take(read_other_kept_kite(calculator_, platform_, path.toStdString(), name.toStdString()),
         Source::kept);
}

void CompareWindow::compare_before_changes() {
    take(kite_before_changes(calculator_), Source::before_changes);
}

void CompareWindow::take(std::optional<OtherKite> other, Source source) {
    if (!other) {
        return;
    }
    other_ = std::move(*other);
    if (source == Source::before_changes) {
        other_.name = platform_.translate("hxr4c::Compare", kBeforeChanges);
    }
    source_ = source;
    QStringList said;
    for (const std::string& message : other_.messages) {
        said << QString::fromStdString(import_message_text(platform_, message));
    }
    const QString name = QString::fromStdString(other_.name);
    other_label_->setText(said.isEmpty() ? tr("The other kite: %1").arg(name)
                                         : tr("The other kite: %1. Reading it said: %2")
                                               .arg(name, said.join(QStringLiteral("; "))));
    recompare();
}

void CompareWindow::open_other() {
    calculator_.bring_back(other_.state);
    emit kite_taken_over();
}

void CompareWindow::follow_kite() {
    // The kite before my changes moves with an export or an import.
    if (source_ == Source::before_changes) {
        const std::string name = other_.name;
        other_ = kite_before_changes(calculator_);
        other_.name = name;
    }
    recompare();
}

void CompareWindow::recompare() {
    const std::string this_kite = platform_.translate("hxr4c::Compare", kThisKite);
    try {
        comparison_ = compare_with(calculator_, this_kite, other_, settings_, swapped_);
    } catch (const RunFailure&) {
        comparison_ = {};
    }
    show_comparison();
}

QString CompareWindow::word(const std::string& text) const {
    for (const char* known : kCompareWords) {
        if (text == known) {
            return QString::fromStdString(platform_.translate("hxr4c::Compare", known));
        }
    }
    return QString::fromStdString(text);
}

void CompareWindow::show_comparison() {
    table_->setHorizontalHeaderLabels({tr("input"), QString::fromStdString(comparison_.first_name),
                                       QString::fromStdString(comparison_.second_name),
                                       tr("difference"), tr("%")});
    show_rows();
    lines_->clear();
    for (const LineToChange& line : comparison_.lines) {
        lines_->addItem(QString::fromStdString(
            phrase_text(platform_, "hxr4c::Compare", kComparePhrases, line.text)));
    }
    if (comparison_.lines_unknown) {
        lines_->addItem(
            tr("The lines of a kite whose profiles could not be solved are not known."));
    } else if (comparison_.lines.empty()) {
        lines_->addItem(tr("No line to change."));
    }
    const auto state = [this](const SweepStep& step) {
        return step.stopped
                   ? tr("the redraw stopped (%1)")
                         .arg(QString::fromStdString(reason_text(platform_, step.stop_reason)))
                   : tr("AoA %1, thickness %2")
                         .arg(QString::fromStdString(step.AoA),
                              QString::fromStdString(step.Thickness));
    };
    results_->setText(tr("%1: %2.\n%3 (dashed): %4.")
                          .arg(QString::fromStdString(comparison_.first_name),
                               state(comparison_.first_results),
                               QString::fromStdString(comparison_.second_name),
                               state(comparison_.second_results)));
    profiles_->update();
}

void CompareWindow::show_rows() {
    const bool only = only_differences_->isChecked();
    table_->setRowCount(0);
    for (const CompareRow& row : comparison_.rows) {
        if (only && !row.differs) {
            continue;
        }
        const int at = table_->rowCount();
        table_->insertRow(at);
        table_->setItem(at, kName,
                        cell(QString::fromStdString(
                            phrase_text(platform_, "hxr4c::Compare", kCompareRowNames, row.name))));
        table_->setItem(at, kFirst, cell(word(row.first)));
        table_->setItem(at, kSecond, cell(word(row.second)));
        table_->setItem(at, kDifference, cell(QString::fromStdString(row.difference)));
        table_->setItem(at, kPercent, cell(QString::fromStdString(row.percent)));
        if (row.differs) {
            for (int column = kName; column <= kPercent; ++column) {
                QFont bold = table_->item(at, column)->font();
                bold.setBold(true);
                table_->item(at, column)->setFont(bold);
            }
        }
    }
    table_->resizeColumnsToContents();
}

}  // namespace hxr4c

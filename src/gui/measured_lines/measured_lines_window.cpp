#include "gui/measured_lines/measured_lines_window.h"
#include "gui/main_window/close_on_escape.h"
#include "gui/main_window/fit_to_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "app/phrase_text.h"
#include "gui/main_window/number_keys.h"
#include "platform/render/profile_painting.h"
#include "wing_model/key_filter.h"
#include "wing_model/number_text.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

enum Column { kName, kDesign, kMeasured, kDifference };

// A measured length takes what a length field of the window takes: digits and one decimal mark,
// the machine's; an empty field is a line not measured.
class LengthValidator final : public QValidator {
public:
    LengthValidator(char mark, QObject* parent) : QValidator(parent), mark_(mark) {}
    State validate(QString& input, int&) const override {
        return input.isEmpty() || is_typed_number(input.toStdString(), mark_) ? Acceptable
                                                                              : Invalid;
    }

private:
    char mark_;
};

// One kite's profiles with its caption, painted as the profile picture is.
class ProfileView final : public QWidget {
public:
    explicit ProfileView(const ProfilePicture& picture, QWidget* parent)
        : QWidget(parent), picture_(picture) {
        setMinimumSize(260, 180);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QSize size = profile_picture_size(picture_, width());
        const double scale = std::min(1.0, double(height()) / size.height());
        paint_profile_picture(painter, QRectF(0, 0, size.width() * scale, size.height() * scale),
                              picture_);
    }

private:
    const ProfilePicture& picture_;
};

}  // namespace

MeasuredLinesWindow::MeasuredLinesWindow(Calculator& calculator, Platform& platform,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      calculator_(calculator),
      platform_(platform),
      settings_(platform.workshop_settings()) {
    setObjectName("measured_lines");
    setWindowTitle(tr("Check measured lines"));
    close_on_escape(this);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName("lines");
    table_->setHorizontalHeaderLabels(
        {tr("line"), tr("design (cm)"), tr("measured (cm)"), tr("difference (cm)")});
    table_->verticalHeader()->hide();
    // Tab goes from one measured length to the next, not from cell to cell.
    table_->setTabKeyNavigation(false);
    auto* read = new QPushButton(tr("&Read CSV…"), this);
    read->setObjectName("read_csv");
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("close");
    summary_ = new QLabel(this);
    summary_->setObjectName("summary");
    summary_->setWordWrap(true);
    design_ = new ProfileView(check_.design_picture, this);
    design_->setObjectName("design_profiles");
    measured_ = new ProfileView(check_.measured_picture, this);
    measured_->setObjectName("measured_profiles");

    auto* side = new QVBoxLayout;
    side->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(read);
    buttons->addStretch();
    buttons->addWidget(close);
    side->addLayout(buttons);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(new QLabel(tr("Design"), this));
    pictures->addWidget(design_, 1);
    pictures->addWidget(new QLabel(tr("Measured"), this));
    pictures->addWidget(measured_, 1);
    pictures->addWidget(summary_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addLayout(pictures, 1);
    // Room for both pictures and the summary without squeezing, within a 1366×768 screen; on a
    // smaller one the table and the pictures give way.
    fit_to_screen(this, QSize(900, 680));

    connect(read, &QPushButton::clicked, this, [this] { read_csv(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    try {
        fill_table(design_lines(calculator_, settings_), calculator_.measured_lengths());
    } catch (const RunFailure&) {
        // Said by the check below.
    }
    recheck();
}

void MeasuredLinesWindow::fill_table(const std::vector<MeasuredLine>& lines,
                                     const std::map<std::string, double>& kept) {
    const Kite& kite = calculator_.kite();
    QWidget* previous = nullptr;
    table_->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const MeasuredLine& line = lines[static_cast<size_t>(row)];
        for (const int column : {kName, kDesign, kDifference}) {
            auto* cell =
                new QTableWidgetItem(QString::fromStdString(column == kName     ? line.name
                                                            : column == kDesign ? line.design
                                                                                : std::string()));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table_->setItem(row, column, cell);
        }
        auto* field = new QLineEdit(table_);
        field->setObjectName(QString::fromStdString("measured_" + line.name));
        field->setAccessibleName(
            tr("%1, measured length in cm").arg(QString::fromStdString(line.name)));
        field->setValidator(new LengthValidator(kite.mark.symbol(), field));
        filter_number_keys(field, QLatin1Char(kite.mark.symbol()), [this] { platform_.beep(); });
        if (const auto found = kept.find(line.name); found != kept.end()) {
            field->setText(QString::fromStdString(kite.format(found->second)));
        }
        connect(field, &QLineEdit::editingFinished, this, [this] { recheck(); });
        table_->setCellWidget(row, kMeasured, field);
        if (previous != nullptr) {
            setTabOrder(previous, field);
        }
        previous = field;
    }
    table_->resizeColumnsToContents();
    // Every column in sight: the names, the lengths and the room for a difference.
    table_->setMinimumWidth(table_->horizontalHeader()->length() +
                            table_->verticalScrollBar()->sizeHint().width() +
                            2 * table_->frameWidth());
}

std::map<std::string, double> MeasuredLinesWindow::entered() const {
    std::map<std::string, double> lengths;
    const char mark = calculator_.kite().mark.symbol();
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto* field = qobject_cast<QLineEdit*>(table_->cellWidget(row, kMeasured));
        if (field == nullptr || table_->item(row, kName) == nullptr) {
            continue;
        }
        const auto cm = parse_number(field->text().toStdString(), mark);
        if (cm && *cm > 0) {
            lengths[table_->item(row, kName)->text().toStdString()] = *cm;
        }
    }
    return lengths;
}

void MeasuredLinesWindow::read_csv() {
    std::optional<std::map<std::string, double>> lengths;
    try {
        lengths = read_measured_file(platform_, calculator_, settings_);
    } catch (const RunFailure&) {
        recheck();  // says why
        return;
    }
    // The file dialog handed the focus back to the main window, its parent.
    raise();
    activateWindow();
    if (!lengths) {
        return;
    }
    const Kite& kite = calculator_.kite();
    for (int row = 0; row < table_->rowCount(); ++row) {
        auto* field = qobject_cast<QLineEdit*>(table_->cellWidget(row, kMeasured));
        const auto found = lengths->find(table_->item(row, kName)->text().toStdString());
        field->setText(found == lengths->end()
                           ? QString()
                           : QString::fromStdString(kite.format(found->second)));
    }
    recheck();
}

void MeasuredLinesWindow::follow_kite() {
    // A field being typed in keeps its text: the check follows when it is left.
    recheck();
}

void MeasuredLinesWindow::recheck() {
    // Kept by line name: a line the table no longer shows (fewer bridles now) keeps its length
    // for when it comes back.
    std::map<std::string, double> kept = calculator_.measured_lengths();
    const std::map<std::string, double> typed = entered();
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, kName) == nullptr) {
            continue;
        }
        const std::string name = table_->item(row, kName)->text().toStdString();
        if (const auto found = typed.find(name); found != typed.end()) {
            kept[name] = found->second;
        } else {
            kept.erase(name);
        }
    }
    if (kept != calculator_.measured_lengths()) {
        calculator_.keep_measured_lengths(std::move(kept));
        emit lengths_kept();
    }
    try {
        check_ = check_measured_lines(calculator_, settings_, typed);
        solved_ = true;
        // The pictures in the window's language, saying why an angle is unknown.
        for (auto [step, picture] : {std::pair{&check_.design, &check_.design_picture},
                                     std::pair{&check_.measured, &check_.measured_picture}}) {
            *picture = picture_in_language(platform_, std::move(*picture));
            if (step->stopped) {
                picture->aoa =
                    tr("AoA unknown: %1")
                        .arg(QString::fromStdString(reason_text(platform_, step->stop_reason)))
                        .toStdString();
            }
        }
    } catch (const RunFailure&) {
        check_ = {};
        solved_ = false;
    }
    // The kite may have changed in the main window since the table was made.
    bool same = table_->rowCount() == static_cast<int>(check_.lines.size());
    for (int row = 0; same && row < table_->rowCount(); ++row) {
        same = table_->item(row, kName)->text().toStdString() ==
                   check_.lines[static_cast<size_t>(row)].name &&
               table_->item(row, kDesign)->text().toStdString() ==
                   check_.lines[static_cast<size_t>(row)].design;
    }
    if (same) {
        show_check();
        return;
    }
    // Later, not now: the field whose edit asked for this check is among those replaced.
    QMetaObject::invokeMethod(
        this,
        [this] {
            fill_table(check_.lines, calculator_.measured_lengths());
            show_check();
        },
        Qt::QueuedConnection);
}

void MeasuredLinesWindow::show_check() {
    int flagged = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const MeasuredLine& line = check_.lines.at(static_cast<size_t>(row));
        const QColor colour = line.flagged ? QColor(Qt::red) : palette().color(QPalette::Text);
        table_->item(row, kDifference)->setText(QString::fromStdString(line.difference));
        for (const int column : {kName, kDesign, kDifference}) {
            table_->item(row, column)->setForeground(colour);
        }
        auto* field = table_->cellWidget(row, kMeasured);
        field->setStyleSheet(line.flagged ? "color: red" : "");
        flagged += line.flagged ? 1 : 0;
    }
    const auto state = [this](const SweepStep& step) {
        return step.stopped
                   ? tr("the redraw stopped (%1)")
                         .arg(QString::fromStdString(reason_text(platform_, step.stop_reason)))
                   : tr("AoA %1, thickness %2")
                         .arg(QString::fromStdString(step.AoA),
                              QString::fromStdString(step.Thickness));
    };
    if (!solved_) {
        summary_->setText(tr(
            "The profiles of this kite could not be solved, so its lines' lengths are not known."));
        return;
    }
    // One line, or none and many: the English words, which every language here follows.
    const QString summary = flagged == 1
                                ? tr("Design: %1. Measured: %2. %4 line off by more than ±%3 cm.")
                                : tr("Design: %1. Measured: %2. %4 lines off by more than ±%3 cm.");
    summary_->setText(summary
                          .arg(state(check_.design), state(check_.measured),
                               QString::fromStdString(check_.tolerance))
                          .arg(flagged));
    design_->update();
    measured_->update();
}

}  // namespace hxr4c

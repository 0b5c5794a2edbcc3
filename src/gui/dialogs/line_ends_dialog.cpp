#include "gui/dialogs/line_ends_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/main_window/fit_to_screen.h"
#include "gui/main_window/number_keys.h"

namespace hxr4c {

namespace {

QDoubleSpinBox* amount_box(double value, const QString& suffix, const QString& name,
                           QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, 100);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSuffix(suffix);
    box->setValue(value);
    filter_number_keys(box, box->locale().decimalPoint().front());
    return box;
}

QComboBox* end_list(LineEnd chosen, const QString& name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const LineEnd end : kLineEnds) {
        list->addItem(
            QCoreApplication::translate("hxr4c::LineEnd", std::string(line_end_name(end)).c_str()));
    }
    list->setCurrentIndex(static_cast<int>(chosen));
    return list;
}

// The dialog's size with the whole form in sight, room kept for its scroll bar: the screen then
// takes what it has room for.
QSize whole_form_size(const QWidget& form, const QScrollArea& scroll, const QVBoxLayout& outer,
                      const QDialogButtonBox& buttons) {
    const QMargins margins = outer.contentsMargins();
    const QSize form_size = form.sizeHint();
    return {form_size.width() + scroll.verticalScrollBar()->sizeHint().width() + margins.left() +
                margins.right(),
            form_size.height() + outer.spacing() + buttons.sizeHint().height() + margins.top() +
                margins.bottom()};
}

}  // namespace

LineEndsDialog::LineEndsDialog(const WorkshopSettings& settings, const std::vector<CutLine>& lines,
                               QWidget* parent)
    : QDialog(parent), start_(settings) {
    setObjectName("line_ends_dialog");
    setWindowTitle(tr("Line ends"));
    // The whole form scrolls on a screen too small for it; OK and Cancel stay below it, in sight.
    auto* form = new QWidget(this);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QFormLayout();
    const QStringList captions = {tr("&Knot:"), tr("Sewn &loop:"), tr("S&plice:"),
                                  tr("Lark's &head:"), tr("&None:")};
    for (size_t i = 0; i < kLineEnds.size(); ++i) {
        const std::string name(line_end_name(kLineEnds[i]));
        allowance_[i] = amount_box(settings.allowance_cm[i], tr(" cm"),
                                   QString::fromStdString("allowance_" + name), this);
        table->addRow(captions[static_cast<int>(i)], allowance_[i]);
    }
    tension_ = amount_box(settings.tension_daN, tr(" daN"), "tension", this);
    tolerance_ = amount_box(settings.tolerance_cm, tr(" cm"), "tolerance", this);
    table->addRow(tr("Measuring &tension:"), tension_);
    table->addRow(tr("T&olerance (±):"), tolerance_);
    layout->addWidget(
        new QLabel(tr("What each end takes of a line, added to its finished length "
                      "to give the length to cut:")));
    layout->addLayout(table);
    auto* canopy = new QFormLayout();
    const std::array<std::pair<QString, double>, 4> canopy_rows = {{
        {tr("&Seams:"), settings.canopy.seam_mm},
        {tr("He&ms:"), settings.canopy.hem_mm},
        {tr("Leading &edge:"), settings.canopy.leading_edge_mm},
        {tr("T&ip:"), settings.canopy.tip_mm},
    }};
    const std::array<const char*, 4> canopy_names = {"seam_allowance", "hem_allowance",
                                                     "leading_edge_allowance", "tip_allowance"};
    for (size_t i = 0; i < canopy_.size(); ++i) {
        canopy_[i] = amount_box(canopy_rows[i].second, tr(" mm"), canopy_names[i], this);
        canopy->addRow(canopy_rows[i].first, canopy_[i]);
    }
    layout->addWidget(
        new QLabel(tr("What the canopy pattern adds beyond each sewn edge to give the cut line:")));
    layout->addLayout(canopy);
    layout->addWidget(new QLabel(tr("The ends of each line, at the top and at the bottom:")));
    layout->addWidget(make_line_table(lines, form));
    layout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("line_ends_form");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);
    fit_to_screen(this, whole_form_size(*form, *scroll, *outer, *buttons));
}

QWidget* LineEndsDialog::make_line_table(const std::vector<CutLine>& lines, QWidget* parent) {
    auto* inside = new QWidget(parent);
    auto* grid = new QGridLayout(inside);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("line"), inside), 0, 0);
    grid->addWidget(new QLabel(tr("upper end"), inside), 0, 1);
    grid->addWidget(new QLabel(tr("lower end"), inside), 0, 2);
    int r = 1;
    for (const CutLine& line : lines) {
        const QString name = QString::fromStdString(line.name);
        auto* upper = end_list(line.ends.upper, "upper_" + name, inside);
        auto* lower = end_list(line.ends.lower, "lower_" + name, inside);
        grid->addWidget(new QLabel(name, inside), r, 0);
        grid->addWidget(upper, r, 1);
        grid->addWidget(lower, r, 2);
        rows_.push_back({line.name, line.kind, upper, lower});
        ++r;
    }
    return inside;
}

WorkshopSettings LineEndsDialog::settings() const {
    WorkshopSettings s = start_;
    for (size_t i = 0; i < kLineEnds.size(); ++i) {
        s.allowance_cm[i] = allowance_[i]->value();
    }
    s.tension_daN = tension_->value();
    s.tolerance_cm = tolerance_->value();
    s.canopy = {canopy_[0]->value(), canopy_[1]->value(), canopy_[2]->value(), canopy_[3]->value()};
    for (const LineRow& row : rows_) {
        const LineEnds ends{kLineEnds.at(static_cast<size_t>(row.upper->currentIndex())),
                            kLineEnds.at(static_cast<size_t>(row.lower->currentIndex()))};
        if (ends == default_ends(row.kind)) {
            s.line_ends.erase(row.name);
        } else {
            s.line_ends[row.name] = ends;
        }
    }
    return s;
}

}  // namespace hxr4c

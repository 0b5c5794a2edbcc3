#include "gui/dialogs/materials_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/main_window/fit_to_screen.h"
#include "gui/main_window/number_keys.h"

namespace hxr4c {

namespace {

struct FigureRow {
    const char* caption;
    const char* suffix;
    const char* name;
    double Materials::*member;
    int decimals;
};

// The figures as the dialog shows them; each box takes 0 too, so that OK can say why it is wrong.
const std::array<FigureRow, 10> kFigureRows = {{
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "Fabric &mass:"), " g/m²", "fabric_mass",
     &Materials::fabric_g_m2, 1},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "Roll &width:"), " cm", "roll_width",
     &Materials::roll_width_cm, 1},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "S&pare fabric:"), " %", "spare",
     &Materials::spare_percent, 1},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "&Joining seam allowance:"), " mm", "joining_seam",
     &Materials::joining_seam_mm, 1},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "Safety fac&tor:"), "", "safety_factor",
     &Materials::safety_factor, 2},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "&Design wind:"), " m/s", "design_wind",
     &Materials::design_wind_m_s, 1},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "&Air density:"), " kg/m³", "air_density",
     &Materials::air_density_kg_m3, 3},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "&Lift coefficient C_L:"), "", "lift_coefficient",
     &Materials::lift_coefficient, 2},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "&Resultant coefficient C_R:"), "",
     "resultant_coefficient", &Materials::resultant_coefficient, 2},
    {QT_TRANSLATE_NOOP("hxr4c::MaterialsDialog", "Rin&gs and swivel:"), " g", "rings_swivel",
     &Materials::rings_swivel_g, 1},
}};

QDoubleSpinBox* figure_box(const FigureRow& row, double value, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(row.name);
    box->setRange(0, 100000);
    box->setDecimals(row.decimals);
    box->setSuffix(QString::fromUtf8(row.suffix));
    box->setValue(value);
    filter_number_keys(box, box->locale().decimalPoint().front());
    return box;
}

QTableWidgetItem* number_item(double value) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::EditRole, value);
    return item;
}

}  // namespace

MaterialsDialog::MaterialsDialog(const Materials& materials,
                                 std::function<void(const std::string&)> refuse, QWidget* parent)
    : QDialog(parent), refuse_(std::move(refuse)) {
    setObjectName("materials_dialog");
    setWindowTitle(tr("Materials and wind"));
    auto* form = new QWidget(this);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QFormLayout();
    fabric_ = new QLineEdit(QString::fromStdString(materials.fabric), form);
    fabric_->setObjectName("fabric");
    table->addRow(tr("&Fabric:"), fabric_);
    for (size_t i = 0; i < kFigureRows.size(); ++i) {
        figures_[i] = figure_box(kFigureRows[i], materials.*kFigureRows[i].member, form);
        table->addRow(tr(kFigureRows[i].caption), figures_[i]);
    }
    layout->addLayout(table);
    auto* explained = new QLabel(tr("The lines to choose from, the lightest that holds its load "
                                    "by the safety factor chosen for each line of the kite:"),
                                 form);
    explained->setWordWrap(true);
    layout->addWidget(explained);
    layout->addWidget(make_catalogue(materials, form), 1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);
    fit_to_screen(this, QSize(640, 720));
}

QWidget* MaterialsDialog::make_catalogue(const Materials& materials, QWidget* parent) {
    auto* inside = new QWidget(parent);
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    catalogue_ = new QTableWidget(0, 4, inside);
    catalogue_->setObjectName("line_catalogue");
    catalogue_->setHorizontalHeaderLabels(
        {tr("line"), tr("break (daN)"), tr("mass (g per 10 m)"), tr("diameter (mm)")});
    catalogue_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    catalogue_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    catalogue_->setMinimumHeight(200);
    for (const CatalogueLine& line : materials.catalogue) {
        add_catalogue_row(line);
    }
    auto* add = new QPushButton(tr("Add li&ne"), inside);
    add->setObjectName("add_line");
    connect(add, &QPushButton::clicked, this, [this] {
        add_catalogue_row({tr("new line").toStdString(), 0, 0, 0});
        catalogue_->setCurrentCell(catalogue_->rowCount() - 1, 0);
    });
    auto* remove = new QPushButton(tr("R&emove line"), inside);
    remove->setObjectName("remove_line");
    connect(remove, &QPushButton::clicked, this, [this] {
        if (catalogue_->currentRow() >= 0) {
            catalogue_->removeRow(catalogue_->currentRow());
        }
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    column->addWidget(catalogue_, 1);
    column->addLayout(buttons);
    return inside;
}

void MaterialsDialog::add_catalogue_row(const CatalogueLine& line) {
    const int row = catalogue_->rowCount();
    catalogue_->insertRow(row);
    catalogue_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(line.name)));
    catalogue_->setItem(row, 1, number_item(line.break_daN));
    catalogue_->setItem(row, 2, number_item(line.g_per_10m));
    catalogue_->setItem(row, 3, number_item(line.diameter_mm));
}

Materials MaterialsDialog::materials() const {
    Materials m;
    m.fabric = fabric_->text().trimmed().toStdString();
    for (size_t i = 0; i < kFigureRows.size(); ++i) {
        m.*kFigureRows[i].member = figures_[i]->value();
    }
    m.catalogue.clear();
    const auto number = [this](int row, int column) {
        const QTableWidgetItem* item = catalogue_->item(row, column);
        return item != nullptr ? item->data(Qt::EditRole).toDouble() : 0.0;
    };
    for (int row = 0; row < catalogue_->rowCount(); ++row) {
        const QTableWidgetItem* name = catalogue_->item(row, 0);
        m.catalogue.push_back({name != nullptr ? name->text().trimmed().toStdString() : "",
                               number(row, 1), number(row, 2), number(row, 3)});
    }
    return m;
}

void MaterialsDialog::accept() {
    if (const auto problem = materials_problem(materials())) {
        refuse_(*problem);
        return;
    }
    QDialog::accept();
}

}  // namespace hxr4c

#include "gui/dialogs/kept_kites_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hxr4c {

KeptKitesDialog::KeptKitesDialog(const std::vector<KeptKiteRow>& rows, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName("kept_kites");
    setWindowTitle(tr("Reopen a kite"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Kites kept from earlier sessions, the newest first:"), this));
    list_->setObjectName("kept_kites_list");
    for (const KeptKiteRow& row : rows) {
        auto* item = new QListWidgetItem(row.text, list_);
        item->setData(Qt::UserRole, row.path);
        item->setToolTip(row.path);
    }
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 40);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    open->setObjectName("reopen");
    open->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, open,
            [open](int row) { open->setEnabled(row >= 0); });
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    if (!rows.empty()) {
        list_->setCurrentRow(0);
    }
}

QString KeptKitesDialog::chosen_path() const {
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

}  // namespace hxr4c

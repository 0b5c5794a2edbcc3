#include "gui/dialogs/bridles_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/main_window/colours.h"

namespace hxr4c {

namespace {

template <size_t N>
QComboBox* make_list(const char* name, const std::array<std::string_view, N>& items,
                     const std::string& current, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    for (const std::string_view item : items) {
        list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    list->setCurrentText(QString::fromStdString(current));
    return list;
}

QLabel* make_list_caption(const char* name, const QString& text, QComboBox* list, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    caption->setBuddy(list);
    list->setAccessibleName(text.trimmed());
    return caption;
}

}  // namespace

BridlesDialog::BridlesDialog(const BridleCountTexts& on_open, QWidget* parent)
    : QDialog(parent),
      c_list_(make_list("C_bridles", kCBridlesItems, on_open.C_bridles, this)),
      b_list_(make_list("B_bridles", kBBridlesItems, on_open.B_bridles, this)),
      // Unchecked at each opening: OK keeps the lengths as they are unless the builder asks.
      keep_profile_(new QCheckBox(tr("keep the profile (fit the new lengths)"), this)) {
    keep_profile_->setObjectName("keep_profile");
    setObjectName("frmbridles");
    setWindowTitle(tr("bridles options"));
    set_background(this, kCaptionYellow);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Row C on the upper line, row B on the lower one; closing by the frame is Cancel.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(14);
    grid->addWidget(make_list_caption("Label1", tr("number of C bridles "), c_list_, this), 0, 0);
    grid->addWidget(c_list_, 0, 1);
    grid->addWidget(ok, 0, 2);
    grid->addWidget(make_list_caption("Label2", tr("number of B bridles "), b_list_, this), 1, 0);
    grid->addWidget(b_list_, 1, 1);
    grid->addWidget(cancel, 1, 2);
    grid->addWidget(keep_profile_, 2, 0, 1, 3);
    setTabOrder(c_list_, b_list_);
    setTabOrder(b_list_, keep_profile_);
    setTabOrder(keep_profile_, ok);
    setTabOrder(ok, cancel);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace hxr4c

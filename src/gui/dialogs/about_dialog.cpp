#include "gui/dialogs/about_dialog.h"

#include "wing_model/author_address.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/main_window/colours.h"
#include "gui/main_window/form_widgets.h"
#include "gui/main_window/link_label.h"
#include "gui/main_window/rendered_picture.h"
#include "version.h"
#include "wing_model/design_form.h"

namespace hxr4c {

namespace {

QLabel* make_text(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(std::function<void(const QString&)> open_address, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(tr("about : Tesk HXR calculator "));
    set_background(this, kCaptionYellow);

    // The icon is rendered as PNGs that keep its transparency, not as the pictures' BMPs: the
    // QIcon of those takes the scale that covers the screen's pixels.
    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setFixedSize(32, 32);
    icon->setPixmap(rendered_icon().pixmap(QSize(32, 32), devicePixelRatioF()));

    auto* link =
        new LinkLabel(QString::fromUtf8(kAuthorAddress.data(), kAuthorAddress.size()), this);
    link->setObjectName("URL_brisane");
    link->setToolTip(tr("visit the author's site for all details on HXR construction"));
    connect(link, &LinkLabel::activated, this, [open_address = std::move(open_address)] {
        open_address(QString::fromUtf8(kAuthorAddress.data(), kAuthorAddress.size()));
    });

    // The etched rule: a grey line with a white one under it.
    auto* rule = new QFrame(this);
    rule->setObjectName("Line1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    QPalette rule_palette = rule->palette();
    rule_palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    rule_palette.setColor(QPalette::Light, Qt::white);
    rule->setPalette(rule_palette);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(make_text("lblTitle", form_text(kWindowCaption), this), 0, 1);
    grid->addWidget(
        make_text(
            "lblVersion",
            tr("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision),
            this),
        1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(
        make_text("lblDescription", tr("all details on HXR construction available  at :"), this), 3,
        1);
    grid->addWidget(link, 4, 1, Qt::AlignLeft);
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(rule, 6, 0, 1, 2);
    grid->addWidget(ok, 7, 1, Qt::AlignRight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace hxr4c

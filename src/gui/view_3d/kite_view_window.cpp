#include "gui/view_3d/kite_view_window.h"
#include "gui/main_window/close_on_escape.h"

#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "gui/view_3d/kite_view.h"
#include "loads/loads.h"
#include "vrml_export/model_failure.h"

namespace hxr4c {

namespace {

const char* const kNoOpenGl =
    QT_TRANSLATE_NOOP("hxr4c::KiteViewWindow",
                      "The 3D view needs OpenGL, which this display does not offer.\n"
                      "File > Export 3D model… writes the kite for any 3D viewer instead.");

// Colours far apart around the hue circle, by the golden angle, one for each line's part.
std::vector<std::array<float, 3>> line_tints(size_t count) {
    std::vector<std::array<float, 3>> tints;
    tints.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const QColor c =
            QColor::fromHsvF(static_cast<float>(std::fmod(static_cast<double>(i) * 0.381966, 1.0)),
                             i % 2 == 0 ? 0.75F : 0.5F, i % 3 == 0 ? 1.0F : 0.85F);
        tints.push_back({static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
                         static_cast<float>(c.blueF())});
    }
    return tints;
}

}  // namespace

bool opengl_available() {
    QOpenGLContext context;
    if (!context.create()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    return surface.isValid() && context.makeCurrent(&surface);
}

KiteViewWindow::KiteViewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("view_3d");
    setWindowTitle(tr("Kestrin Para Wing (model 4C) in 3D"));
    close_on_escape(this);
    stack_ = new QStackedWidget(this);
    message_ = new QLabel(stack_);
    message_->setObjectName("view_3d_message");
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setMinimumSize(320, 240);
    stack_->addWidget(message_);
    opengl_ = opengl_available();
    if (opengl_) {
        view_ = new KiteView(stack_);
        stack_->addWidget(view_);
        stack_->setCurrentWidget(view_);
        connect(view_, &KiteView::unavailable, this, [this] {
            opengl_ = false;
            show_message(tr(kNoOpenGl));
        });
    } else {
        show_message(tr(kNoOpenGl));
    }

    auto* front = new QPushButton(tr("&Front view"), this);
    front->setObjectName("front_view");
    front->setEnabled(view_ != nullptr);
    connect(front, &QPushButton::clicked, this, [this] {
        if (view_ != nullptr) {
            view_->show_front();
        }
    });
    by_line_ = new QCheckBox(tr("Colour by &bridle"), this);
    by_line_->setObjectName("colour_by_bridle");
    by_line_->setEnabled(view_ != nullptr);
    connect(by_line_, &QCheckBox::toggled, this, [this] { show_current(); });
    auto* hint = new QLabel(tr("Drag to turn, right-drag to move, wheel to zoom"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(front);
    buttons->addWidget(by_line_);
    buttons->addWidget(hint, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(stack_, 1);
    column->addLayout(buttons);
    resize(720, 540);
}

void KiteViewWindow::show_kite(const Kite& kite, const ProfileResults& results) {
    if (!opengl_) {
        return;
    }
    kite_ = kite;
    results_ = results;
    show_current();
}

void KiteViewWindow::show_current() {
    if (!opengl_ || !kite_) {
        return;
    }
    try {
        if (by_line_->isChecked()) {
            const KiteMesh mesh = carried_canopy_mesh(*kite_, results_);
            view_->set_mesh(mesh, line_tints(mesh.surfaces.size()));
        } else {
            view_->set_mesh(kite_mesh(*kite_, results_));
        }
        stack_->setCurrentWidget(view_);
    } catch (const ModelFailure& failure) {
        show_message(tr("There is no 3D model for this kite: %1.").arg(failure.what()));
    }
}

QString KiteViewWindow::message() const {
    return stack_->currentWidget() == message_ ? message_->text() : QString();
}

void KiteViewWindow::show_message(const QString& text) {
    message_->setText(text);
    stack_->setCurrentWidget(message_);
}

}  // namespace hxr4c

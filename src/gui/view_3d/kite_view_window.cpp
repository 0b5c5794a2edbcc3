#include "gui/view_3d/kite_view_window.h"
#include "gui/main_window/close_on_escape.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/view_3d/kite_view.h"
#include "vrml_export/model_failure.h"

namespace hxr4c {

namespace {

const char* const kNoOpenGl =
    QT_TRANSLATE_NOOP("hxr4c::KiteViewWindow",
                      "The 3D view needs OpenGL, which this display does not offer.\n"
                      "File > Export 3D model… writes the kite for any 3D viewer instead.");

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
    auto* hint = new QLabel(tr("Drag to turn, right-drag to move, wheel to zoom"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(front);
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
    try {
        view_->set_mesh(kite_mesh(kite, results));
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

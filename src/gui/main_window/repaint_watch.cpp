#include "gui/main_window/repaint_watch.h"

#include <QEvent>
#include <QScopedValueRollback>

namespace hxr4c {

RepaintWatch::RepaintWatch(QWidget& window, std::function<void()> repaint)
    : window_(window), repaint_(std::move(repaint)) {
    window_.installEventFilter(this);
}

bool RepaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show) {
            watch_window_handle();
            run();
        } else if (event->type() == QEvent::Resize && event->spontaneous()) {
            run();
        }
    } else if (watched == handle_ && event->type() == QEvent::Expose) {
        // A window that stays on the screen is exposed again for its own size changes and, where
        // no compositor keeps its pixels, for every menu, tooltip or dialog that closes over it:
        // only the return to the screen is a repaint of the whole.
        const bool exposed = handle_->isExposed();
        if (exposed && !exposed_) {
            run();
        }
        exposed_ = exposed;
    }
    return false;
}

void RepaintWatch::watch_window_handle() {
    // The surface exists once the window is shown, and is made anew if the window is recreated.
    QWindow* handle = window_.windowHandle();
    if (handle == handle_) {
        return;
    }
    if (handle_ != nullptr) {
        handle_->removeEventFilter(this);
    }
    handle_ = handle;
    exposed_ = handle_ != nullptr && handle_->isExposed();
    if (handle_ != nullptr) {
        handle_->installEventFilter(this);
    }
}

void RepaintWatch::run() {
    // The redraw shows and hides widgets, which must not count as another repaint.
    if (running_) {
        return;
    }
    const QScopedValueRollback<bool> running(running_, true);
    repaint_();
}

}  // namespace hxr4c

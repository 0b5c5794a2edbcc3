#pragma once
// Tells the main window when the window system repaints it as a whole: when it is shown (also
// when it is restored from minimised), exposed again after it was hidden from the screen, or
// resized by the user or the window manager. A paint the window asks for itself (the widgets'
// updates after a redraw, a size its own layout sets) is none of these, so a redraw never leads
// to another.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace hxr4c {

class RepaintWatch final : public QObject {
public:
    // `repaint` runs before the window's paint that follows each such event.
    RepaintWatch(QWidget& window, std::function<void()> repaint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch_window_handle();
    void run();

    QWidget& window_;
    std::function<void()> repaint_;
    // The window system's surface of the window, which alone hears of exposure.
    QPointer<QWindow> handle_;
    bool exposed_ = false;
    bool running_ = false;
};

}  // namespace hxr4c

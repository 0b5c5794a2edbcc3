#include "gui/platform/window_capture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace hxr4c {

namespace {

// The frame and title bar read from the screen, or a null pixmap where the platform cannot give
// them or the window has no frame at all.
QPixmap frame_from_screen(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    QScreen* screen = window.screen();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || screen == nullptr ||
        frame == window.geometry() || !window.isVisible() || window.isMinimized() ||
        !screen->geometry().contains(frame)) {
        return {};
    }
    const QPoint on_screen = frame.topLeft() - screen->geometry().topLeft();
    QPixmap picture =
        screen->grabWindow(0, on_screen.x(), on_screen.y(), frame.width(), frame.height());
    const QSize expected = frame.size() * picture.devicePixelRatio();
    return picture.size() == expected ? picture : QPixmap();
}

}  // namespace

QImage window_picture(QWidget& window) {
    const QPixmap client = window.grab();
    QPixmap frame = frame_from_screen(window);
    if (frame.isNull()) {
        return client.toImage();
    }
    {
        QPainter painter(&frame);
        painter.drawPixmap(window.geometry().topLeft() - window.frameGeometry().topLeft(), client);
    }
    return frame.toImage();
}

}  // namespace hxr4c

#include "gui/main_window/fit_to_screen.h"

#include <QScreen>
#include <QWidget>

namespace hxr4c {

namespace {

QSize room(const QWidget* window, QSize otherwise) {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen->availableGeometry().size() - kWindowFrame : otherwise;
}

}  // namespace

bool fits_screen(const QWidget* window, QSize size) {
    const QSize available = room(window, size);
    return size.width() <= available.width() && size.height() <= available.height();
}

void fit_to_screen(QWidget* window, QSize wanted) {
    window->resize(wanted.boundedTo(room(window, wanted)));
}

}  // namespace hxr4c

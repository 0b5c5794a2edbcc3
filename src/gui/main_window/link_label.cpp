#include "gui/main_window/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/main_window/colours.h"

namespace hxr4c {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont font = this->font();
    font.setUnderline(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab only: a click opens the address and leaves the focus where it was, so Enter
    // still presses the dialog's default button.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Space, as on a button; Enter belongs to the dialog and its default button.
    if (event->key() == Qt::Key_Space) {
        emit activated();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace hxr4c

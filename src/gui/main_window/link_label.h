#pragma once
// A caption that works as a web link: blue and underlined, opened by a click or by Space when it
// has the focus.

#include <QLabel>

namespace hxr4c {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace hxr4c

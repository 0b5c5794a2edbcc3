#pragma once
// A widget with a Qt parent that a member of that parent deletes as it goes. Qt deletes a
// parent's children only after all its members, the calculator among them, are gone; held here,
// a window that reads the calculator is gone first, by the order the members are declared in. A
// widget closed and deleted earlier (WA_DeleteOnClose) leaves it empty, never dangling.

#include <QPointer>
#include <QWidget>
#include <memory>

namespace hxr4c {

template <typename W>
class OwnedWidget {
public:
    OwnedWidget() = default;
    OwnedWidget(const OwnedWidget&) = delete;
    OwnedWidget& operator=(const OwnedWidget&) = delete;
    OwnedWidget(OwnedWidget&&) = delete;
    OwnedWidget& operator=(OwnedWidget&&) = delete;
    ~OwnedWidget() { reset(); }

    W* get() const { return widget_.data(); }
    W* operator->() const { return widget_.data(); }
    explicit operator bool() const { return !widget_.isNull(); }

    // Deletes the widget held, if it is still there, and holds `widget` instead.
    void reset(W* widget = nullptr) {
        std::unique_ptr<W>(widget_.data()).reset();
        widget_ = widget;
    }

private:
    QPointer<W> widget_;
};

}  // namespace hxr4c

#pragma once
// A check box or option button of the form. The form holds its state: the widget hands every
// change the user makes to the click handling, whatever the means, and shows what the form holds
// afterwards. A click (the mouse, Space, a mnemonic, a screen reader's press) reports `clicked`; a
// screen reader's toggle changes the state with no click at all, so a change of state outside a
// click counts as one click too.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScopedValueRollback>
#include <functional>
#include <utility>

namespace hxr4c {

template <typename Button>
class FormButton final : public Button {
public:
    // `handle` runs once for each click and for each change of state made without one.
    FormButton(const QString& text, QWidget* parent, std::function<void()> handle)
        : Button(text, parent), handle_(std::move(handle)) {
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { handle_(); });
        QObject::connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
            // In an exclusive pair the entry that loses the selection only follows the one that
            // takes it, which is the change.
            if (!clicking_ && (checked || !exclusive())) {
                handle_();
            }
        });
    }

protected:
    // A click changes the state here, before it reports `clicked`.
    void nextCheckState() override {
        const QScopedValueRollback<bool> clicking(clicking_, true);
        Button::nextCheckState();
    }

private:
    bool exclusive() const {
        return this->group() != nullptr ? this->group()->exclusive() : this->autoExclusive();
    }

    std::function<void()> handle_;
    bool clicking_ = false;
};

}  // namespace hxr4c

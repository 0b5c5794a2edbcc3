#pragma once
// Keeps the window's kite in its session file as the user goes: after each recorded step the
// whole state is written, at most a few times a second, so that typing never waits for the disk.
// Closing, quitting and the desktop's log-out write what is still pending; a crash loses at most
// the steps of the last fraction of a second.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/calculator.h"
#include "gui/session/session_store.h"

namespace hxr4c {

class SessionKeeper : public QObject {
    Q_OBJECT
public:
    // The least time between two writes.
    static constexpr int kIntervalMs = 250;

    // `say` shows a line in the window, never a modal box: a write that fails is said once.
    SessionKeeper(const Calculator& calculator, std::unique_ptr<SessionStore> store,
                  std::function<void(const QString&)> say, QObject* parent = nullptr);
    // Writes what is still pending.
    ~SessionKeeper() override;

    // After each event: the recorded state is written at the latest kIntervalMs from now.
    void changed();
    // Writes the recorded state now when it is not the one written last.
    void flush();

    SessionStore& store() { return *store_; }

private:
    const Calculator& calculator_;
    std::unique_ptr<SessionStore> store_;
    std::function<void(const QString&)> say_;
    QTimer timer_;
    // What the session file holds: at first the start-up kite, which is never written.
    CalculatorState kept_;
    bool failure_said_ = false;
};

}  // namespace hxr4c

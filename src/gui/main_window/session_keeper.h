#pragma once
// Keeps the window's kite in its session file as the user goes: after each recorded step the
// whole state is written, at most a few times a second and on a thread of its own, so that typing
// never waits for the disk. Closing, quitting and the desktop's log-out write what is still
// pending and wait for it; a crash loses at most the steps of the last fraction of a second.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/calculator.h"
#include "gui/platform/session_store.h"
#include "gui/platform/session_writer.h"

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
    // Hands the recorded state to the writer now when it is not the one written last.
    void flush();
    // The same, then waits until it is on disk: before the program may end.
    void flush_and_wait();

    SessionStore& store() { return *store_; }

private:
    // On the window's thread, after each write.
    void written(const FileError& outcome);

    const Calculator& calculator_;
    std::unique_ptr<SessionStore> store_;
    std::function<void(const QString&)> say_;
    QTimer timer_;
    // What the session file holds, or will once the writer is done: at first the start-up
    // kite, which is never written. Nothing after a failed write, so that the next one tries
    // again.
    std::optional<CalculatorState> kept_;
    bool failure_said_ = false;
    // Taken down before the store it writes to.
    std::unique_ptr<SessionWriter> writer_;
};

}  // namespace hxr4c

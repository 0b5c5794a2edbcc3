#include "gui/session/session_keeper.h"

#include "app/state_file.h"

namespace hxr4c {

SessionKeeper::SessionKeeper(const Calculator& calculator, std::unique_ptr<SessionStore> store,
                             std::function<void(const QString&)> say, QObject* parent)
    : QObject(parent),
      calculator_(calculator),
      store_(std::move(store)),
      say_(std::move(say)),
      kept_(calculator.recorded_state()) {
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &SessionKeeper::flush);
}

SessionKeeper::~SessionKeeper() { flush(); }

void SessionKeeper::changed() {
    // Only the first event of a burst starts the timer; the write takes what the last one left.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void SessionKeeper::flush() {
    timer_.stop();
    const CalculatorState& recorded = calculator_.recorded_state();
    if (recorded == kept_) {
        return;
    }
    if (const FileError error = store_->keep(state_text(recorded, calculator_.kite().mark))) {
        // Said once: the window goes on, and the next write tries again.
        if (!failure_said_) {
            failure_said_ = true;
            say_(QStringLiteral("The kite cannot be kept in %1: %2")
                     .arg(store_->own_path(), QString::fromStdString(*error)));
        }
        return;
    }
    failure_said_ = false;
    kept_ = recorded;
}

}  // namespace hxr4c

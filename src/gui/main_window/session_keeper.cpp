#include "gui/main_window/session_keeper.h"

#include "app/state_file.h"

namespace hxr4c {

SessionKeeper::SessionKeeper(const Calculator& calculator, std::unique_ptr<SessionStore> store,
                             std::function<void(const QString&)> say, QObject* parent)
    : QObject(parent),
      calculator_(calculator),
      store_(std::move(store)),
      say_(std::move(say)),
      kept_(calculator.recorded_state()) {
    writer_ = std::make_unique<SessionWriter>(
        [store = store_.get()](const std::string& text) { return store->keep(text); },
        [this](const FileError& outcome) {
            QMetaObject::invokeMethod(
                this, [this, outcome] { written(outcome); }, Qt::QueuedConnection);
        });
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &SessionKeeper::flush);
}

SessionKeeper::~SessionKeeper() {
    flush();
    // Writes what is waiting before the store lets its lock go.
    writer_.reset();
}

void SessionKeeper::changed() {
    // Only the first event of a burst starts the timer; the write takes what the last one left.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void SessionKeeper::flush() {
    timer_.stop();
    // The measured lengths and the field being typed into as they stand now: neither is a step
    // of the history, and a kill must lose neither.
    CalculatorState recorded = calculator_.recorded_state();
    recorded.measured = calculator_.measured_lengths();
    recorded.typing = calculator_.typing();
    if (kept_ && recorded == *kept_ && recorded.measured == kept_->measured &&
        recorded.typing == kept_->typing) {
        return;
    }
    // Written in this thread, which takes a fraction of a millisecond; saved in the writer's.
    writer_->write(state_text(recorded, calculator_.kite().mark));
    kept_ = recorded;
}

void SessionKeeper::flush_and_wait() {
    flush();
    writer_->wait();
}

void SessionKeeper::written(const FileError& outcome) {
    if (!outcome) {
        failure_said_ = false;
        return;
    }
    kept_.reset();
    // Said once: the window goes on, and the next change tries again.
    if (!failure_said_) {
        failure_said_ = true;
        say_(tr("The kite cannot be kept in %1: %2")
                 .arg(store_->own_path(), QString::fromStdString(*outcome)));
    }
}

}  // namespace hxr4c

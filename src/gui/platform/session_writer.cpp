#include "gui/platform/session_writer.h"

#include <utility>

namespace hxr4c {

SessionWriter::SessionWriter(std::function<FileError(const std::string&)> write,
                             std::function<void(const FileError&)> done)
    : write_(std::move(write)), done_(std::move(done)), thread_([this] { run(); }) {}

SessionWriter::~SessionWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SessionWriter::write(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
    }
    wake_.notify_one();
}

void SessionWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SessionWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return;  // stopping, with nothing left to write
        }
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        const FileError outcome = write_(text);
        done_(outcome);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace hxr4c

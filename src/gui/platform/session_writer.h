#pragma once
// Writes the session file on a thread of its own, so that the window's thread never waits for the
// disk (a slow disk, a network home folder, the sync that makes a saved file last). Only the
// newest text waiting is written: a text handed over while another is being written replaces
// any older one still waiting.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace hxr4c {

class SessionWriter {
public:
    // `write` saves a text and says how it went; `done` hears each outcome, on the writer's
    // thread.
    SessionWriter(std::function<FileError(const std::string&)> write,
                  std::function<void(const FileError&)> done);
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;
    // Writes what is still waiting, then ends the thread.
    ~SessionWriter();

    // Hands `text` over to be written; returns at once.
    void write(std::string text);

    // Returns once every text handed over is written.
    void wait();

private:
    void run();

    std::function<FileError(const std::string&)> write_;
    std::function<void(const FileError&)> done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    // Started last, once everything it reads is made.
    std::thread thread_;
};

}  // namespace hxr4c

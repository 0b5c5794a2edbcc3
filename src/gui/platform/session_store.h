#pragma once
// The folder where each running window keeps its kite: one state file per window, with a lock
// file beside it that says the window is still running. A window that ends normally lets its lock
// go; one that crashed or was killed leaves it behind, and the next window to start notices that
// once. The last ten ended sessions are kept, older ones removed.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace hxr4c {

struct KeptSession {
    QString path;
    QDateTime written;
};

class SessionStore {
public:
    // Ended sessions kept beside the running ones.
    static constexpr int kKeptSessions = 10;

    // The store in `folder`, made if it is missing; this window's session is not written until
    // `keep` is first called.
    explicit SessionStore(const QString& folder);
    // The store under the user's application data folder (QStandardPaths::AppDataLocation).
    static std::unique_ptr<SessionStore> in_app_data();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;
    // Lets this window's lock go: its session has ended normally.
    ~SessionStore();

    // Replaces this window's state file whole with `text`, through the file rule.
    FileError keep(const std::string& text);

    // Sessions no running window holds, the newest first.
    std::vector<KeptSession> ended() const;

    // Whether a session found at start had not ended normally.
    bool found_crashed_session() const { return found_crashed_; }

    const QString& folder() const { return folder_; }
    const QString& own_path() const { return own_path_; }

private:
    void notice_crashed_sessions();
    void remove_old_sessions() const;

    QString folder_;
    QString own_path_;
    std::unique_ptr<QLockFile> lock_;
    bool found_crashed_ = false;
};

}  // namespace hxr4c

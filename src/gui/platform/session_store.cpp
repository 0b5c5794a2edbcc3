#include "gui/platform/session_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "platform/files/file_save.h"

namespace hxr4c {

namespace {

const QString kSuffix = QStringLiteral(".json");

QString lock_path(const QString& state_path) { return state_path + QStringLiteral(".lock"); }

// Whether a running process holds the lock beside `state_path`. A lock whose process has gone is
// taken and let go again, which removes it: the session has ended.
bool held_by_a_running_window(const QString& state_path) {
    if (!QFileInfo::exists(lock_path(state_path))) {
        return false;
    }
    QLockFile lock(lock_path(state_path));
    // Only a process that has gone makes a lock stale, however old the lock: a window may run
    // for days.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}

}  // namespace

SessionStore::SessionStore(const QString& folder) : folder_(QDir::cleanPath(folder)) {
    QDir().mkpath(folder_);
    // Named by the time it started and the process, so that names sort by age and two windows
    // started in the same millisecond still differ.
    own_path_ = QDir(folder_).filePath(
        QStringLiteral("kite-%1-%2")
            .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
            .arg(QCoreApplication::applicationPid()) +
        kSuffix);
    notice_crashed_sessions();
    lock_ = std::make_unique<QLockFile>(lock_path(own_path_));
    // A folder that takes no file leaves the window without a lock: its session is then written
    // nowhere either, and the first write says so.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
    }
    remove_old_sessions();
}

std::unique_ptr<SessionStore> SessionStore::in_app_data() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::make_unique<SessionStore>(QDir(data).filePath(QStringLiteral("sessions")));
}

SessionStore::~SessionStore() {
    if (lock_) {
        lock_->unlock();
    }
    remove_old_sessions();
}

FileError SessionStore::keep(const std::string& text) {
    if (!QFileInfo(folder_).isDir()) {
        return "the folder " + folder_.toStdString() + " could not be made";
    }
    return save_whole_file(own_path_.toStdString(), text, FifoWithoutReader::refuse);
}

void SessionStore::notice_crashed_sessions() {
    const QDir dir(folder_);
    const QString lock_suffix = kSuffix + QStringLiteral(".lock");
    // The names are matched by hand: a name filter would compile a regular expression, and load
    // its library's pages, on every start.
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (!name.endsWith(lock_suffix)) {
            continue;
        }
        const QString state = dir.filePath(name.chopped(5));
        if (!held_by_a_running_window(state) && !QFileInfo::exists(lock_path(state))) {
            // Its lock was left by a window that did not end normally: noticed now, and only
            // now, as the lock is gone. A window that crashed before its first change kept
            // nothing to bring back.
            found_crashed_ = found_crashed_ || QFileInfo::exists(state);
        }
    }
}

std::vector<KeptSession> SessionStore::ended() const {
    std::vector<KeptSession> sessions;
    const QDir dir(folder_);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
        if (!file.fileName().endsWith(kSuffix)) {
            continue;
        }
        const QString path = file.absoluteFilePath();
        if (path != QFileInfo(own_path_).absoluteFilePath() && !held_by_a_running_window(path)) {
            sessions.push_back({path, file.lastModified()});
        }
    }
    std::sort(sessions.begin(), sessions.end(), [](const KeptSession& a, const KeptSession& b) {
        return a.written != b.written ? a.written > b.written : a.path > b.path;
    });
    return sessions;
}

void SessionStore::remove_old_sessions() const {
    const std::vector<KeptSession> sessions = ended();
    for (std::size_t i = kKeptSessions; i < sessions.size(); ++i) {
        QFile::remove(sessions[i].path);
    }
}

}  // namespace hxr4c

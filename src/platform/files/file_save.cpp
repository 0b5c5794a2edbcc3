#include "platform/files/file_save.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "platform/files/file_reason.h"

namespace hxr4c {

namespace {

namespace fs = std::filesystem;

// Writes all of `bytes`. A short write (a disk that fills up part way) is not an error to Qt; the
// write of the rest then fails with the system's own reason.
bool write_all(QFileDevice& file, const std::string& bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    for (qint64 done = 0; done < size;) {
        const qint64 count = file.write(bytes.data() + done, size - done);
        if (count <= 0) {
            return false;
        }
        done += count;
    }
    return true;
}

FileError replace_atomically(const QString& name, const std::string& path,
                             const std::string& bytes) {
    // QSaveFile follows links and keeps the permissions. In a folder that takes no new file, a
    // file the user may write is written in place, as an editor would: better than no save.
    // Unbuffered: Qt 6.4's commit() overlooks a failure of its own final flush (a full disk) and
    // renames the cut-off file over the good one; a failed write is seen here instead.
    QSaveFile file(name);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file_reason(path, file.errorString().toStdString());
    }
    if (!write_all(file, bytes)) {
        const std::string reason = file_reason(path, file.errorString().toStdString());
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file_reason(path, file.errorString().toStdString());
    }
    return std::nullopt;
}

FileError write_through(const QString& name, const std::string& path, const std::string& bytes) {
    // Never created here: the node was there a moment ago, and a regular file must not take its
    // place. Unbuffered, so that a device's refusal (/dev/full) shows on the write itself.
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        return file_reason(path, file.errorString().toStdString());
    }
    if (!write_all(file, bytes)) {
        return file_reason(path, file.errorString().toStdString());
    }
    return std::nullopt;
}

FileError write_to_reader(const QString& name, const std::string& path, const std::string& bytes) {
    // Opening a FIFO to write waits for a reader; without blocking, the open fails at once with
    // ENXIO when there is none. Once open, the writes may wait for a reader that reads slowly.
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // In the window's language; the system's own reasons come as the system words them.
        return error == ENXIO
                   ? file_reason(path, QCoreApplication::translate("hxr4c::FileSave",
                                                                   "no program is reading from it")
                                           .toStdString())
                   : file_reason(path, std::generic_category().message(error));
    }
    QFile file;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return file_reason(path, std::generic_category().message(error));
    }
    if (!write_all(file, bytes)) {
        return file_reason(path, file.errorString().toStdString());
    }
    return std::nullopt;
}

}  // namespace

FileError save_whole_file(const std::string& path, const std::string& bytes,
                          FifoWithoutReader no_reader) {
    if (path.empty()) {
        return std::string("no file name given");
    }
    const QString name = QString::fromStdString(path);
    // The type of what the path leads to, through any links.
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::not_found: return replace_atomically(name, path, bytes);
        case fs::file_type::regular:
            // Renaming over a read-only file would succeed: the folder, not the file, allows it.
            if (!QFileInfo(name).isWritable()) {
                return file_reason(path, std::errc::permission_denied);
            }
            return replace_atomically(name, path, bytes);
        case fs::file_type::character: return write_through(name, path, bytes);
        case fs::file_type::fifo:
            return no_reader == FifoWithoutReader::refuse ? write_to_reader(name, path, bytes)
                                                          : write_through(name, path, bytes);
        case fs::file_type::directory: return file_reason(path, std::errc::is_a_directory);
        case fs::file_type::none:
            // A link loop or a folder on the way that may not be entered.
            return file_reason(path, error.message());
        default: return file_reason(path, "not a regular file, a character device or a FIFO");
    }
}

}  // namespace hxr4c

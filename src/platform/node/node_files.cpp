// The file rule without Qt, on the C library's own calls, for the batch tool under node (whose
// calls reach the machine's files through NODERAWFS): the same checks, in the same order, with
// the system's own words for what failed.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

#include "platform/files/file_read.h"
#include "platform/files/file_reason.h"
#include "platform/files/file_save.h"
#include "platform/files/folder_check.h"

namespace hxr4c {

namespace {

namespace fs = std::filesystem;

// The system's words for `error` as the native tool says them: GNU libc's, where the C library
// of the WebAssembly build (musl) words them otherwise.
std::string system_words(int error) {
    switch (error) {
        case ELOOP: return "Too many levels of symbolic links";
        case ENAMETOOLONG: return "File name too long";
        case EIO: return "Input/output error";
        case EBUSY: return "Device or resource busy";
        case ETXTBSY: return "Text file busy";
        case EAGAIN: return "Resource temporarily unavailable";
        case EDQUOT: return "Disk quota exceeded";
        default: return std::strerror(error);
    }
}

std::string system_reason(const std::string& path, int error) {
    return file_reason(path, system_words(error));
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, for the error a close reports (a full disk on a network file system).
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// 0 when all of `bytes` is written, else the errno of the write that failed.
int write_all(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : ENOSPC;
        }
        done += static_cast<std::size_t>(count);
    }
    return 0;
}

FileError write_in_place(const std::string& path, const std::string& bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0) {
        return system_reason(path, errno);
    }
    if (const int error = write_all(file.get(), bytes)) {
        return system_reason(path, error);
    }
    if (file.close() != 0) {
        return system_reason(path, errno);
    }
    return std::nullopt;
}

bool may_write(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    return file.get() >= 0;
}

// Where a chain of symbolic links at `path` ends, whether or not a file is there yet (a dangling
// link's save makes its target).
std::string link_target(const std::string& path) {
    std::error_code error;
    fs::path target = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

// A new file beside `target` that no one else opened: its descriptor and name. Created with the
// permissions a new file gets (the process's umask applies); -1 and errno when it cannot be.
std::pair<int, std::string> new_file_beside(const std::string& target) {
    static std::mt19937 random(std::random_device{}());
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target + ".";
        for (int i = 0; i < 6; ++i) {
            name += letters[random() % letters.size()];
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return {fd, std::move(name)};
        }
    }
    return {-1, std::string()};
}

// A new file beside the target, renamed over it once whole: a failed save leaves the old file as
// it was. The target of a link is saved, with the permissions the old file had. In a folder that
// takes no new file, a file the user may write is written in place, as an editor would.
FileError replace_atomically(const std::string& path, const std::string& bytes, bool exists) {
    const std::string target = link_target(path);
    auto [fd, temporary] = new_file_beside(target);
    Descriptor file(fd);
    if (file.get() < 0) {
        const int why = errno;
        if (exists && (why == EACCES || why == EPERM || why == EROFS)) {
            return write_in_place(target, bytes);
        }
        return system_reason(path, why);
    }
    int failure = 0;
    struct stat old {};
    if (exists && ::stat(target.c_str(), &old) == 0 &&
        ::fchmod(file.get(), old.st_mode & 07777) != 0) {
        failure = errno;
    }
    if (failure == 0) {
        failure = write_all(file.get(), bytes);
    }
    if (failure == 0 && file.close() != 0) {
        failure = errno;
    }
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return system_reason(path, failure);
    }
    return std::nullopt;
}

FileError write_through(const std::string& path, const std::string& bytes, int flags) {
    // Never created here: the node was there a moment ago, and a regular file must not take its
    // place.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags));
    if (file.get() < 0) {
        return errno == ENXIO ? file_reason(path, "no program is reading from it")
                              : system_reason(path, errno);
    }
    if ((flags & O_NONBLOCK) != 0) {
        const int current = ::fcntl(file.get(), F_GETFL);
        if (current < 0 || ::fcntl(file.get(), F_SETFL, current & ~O_NONBLOCK) < 0) {
            return system_reason(path, errno);
        }
    }
    if (const int error = write_all(file.get(), bytes)) {
        return system_reason(path, error);
    }
    return std::nullopt;
}

}  // namespace

FileError read_whole_file(const std::string& path, std::string& bytes, SpecialFiles special) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::directory) {
        return file_reason(path, std::errc::is_a_directory);
    }
    const bool special_file = fs::exists(fs::file_status(type)) && type != fs::file_type::regular;
    if (special_file && special == SpecialFiles::refuse) {
        return file_reason(path, "not a regular file");
    }
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return system_reason(path, errno);
    }
    // Read as a stream whatever the file is: a pipe or a device has no size to check first.
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return system_reason(path, errno);
        }
        if (count == 0) {
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        if (bytes.size() > kMaxReadBytes) {
            return file_reason(path, "the file is too large to be a dimension file");
        }
    }
}

FileError save_whole_file(const std::string& path, const std::string& bytes,
                          FifoWithoutReader no_reader) {
    if (path.empty()) {
        return std::string("no file name given");
    }
    // The type of what the path leads to, through any links.
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::not_found: return replace_atomically(path, bytes, false);
        case fs::file_type::regular:
            // Renaming over a read-only file would succeed: the folder, not the file, allows it.
            // Whether the file may be written is asked of the system by opening it so (node's
            // access() answers from the mode bits alone, as if for root).
            if (!may_write(path)) {
                return file_reason(path, std::errc::permission_denied);
            }
            return replace_atomically(path, bytes, true);
        case fs::file_type::character: return write_through(path, bytes, 0);
        case fs::file_type::fifo:
            return write_through(path, bytes,
                                 no_reader == FifoWithoutReader::refuse ? O_NONBLOCK : 0);
        case fs::file_type::directory: return file_reason(path, std::errc::is_a_directory);
        case fs::file_type::none:
            // A link loop or a folder on the way that may not be entered.
            return system_reason(path, error.value());
        default: return file_reason(path, "not a regular file, a character device or a FIFO");
    }
}

bool folder_is_writable(const std::string& folder) {
    std::error_code error;
    // Creating a file takes both: writing the folder's list and entering it.
    return !folder.empty() && fs::is_directory(folder, error) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string first_existing_folder(std::initializer_list<std::string> folders) {
    std::error_code error;
    for (const std::string& folder : folders) {
        if (!folder.empty() && fs::is_directory(folder, error)) {
            return folder;
        }
    }
    return fs::current_path(error).string();
}

bool in_build_tree(const std::string& folder) {
    std::error_code error;
    if (folder.empty()) {
        return false;
    }
    for (fs::path dir = fs::canonical(folder, error); !error && !dir.empty();
         dir = dir.parent_path()) {
        if (fs::exists(dir / "CMakeCache.txt", error)) {
            return true;
        }
        if (dir == dir.root_path()) {
            break;
        }
    }
    return false;
}

}  // namespace hxr4c

#include "window/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hxr4c {

namespace {

std::string reason(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

}  // namespace

FileError save_file_atomically(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        return std::string("no file name given");
    }
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return reason(path, errno);
    }
    const std::string temp_path(temp.data());
    const auto fail = [&](int error) -> FileError {
        ::close(fd);
        ::unlink(temp_path.c_str());
        return reason(path, error);
    };
    // A new file gets the permissions an ordinary create would give; a replaced one keeps its own.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        return fail(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp_path.c_str());
        return reason(path, error);
    }
    if (::rename(temp_path.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_path.c_str());
        return reason(path, error);
    }
    return std::nullopt;
}

bool folder_is_writable(const std::string& folder) {
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

FileError read_whole_file(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return reason(path, errno);
    }
    // Closes the file on every way out.
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        return reason(path, EISDIR);
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return reason(path, errno);
        }
        if (n == 0) {
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > kMaxReadBytes) {
            return path + ": the file is too large to be a dimension file";
        }
    }
}

}  // namespace hxr4c

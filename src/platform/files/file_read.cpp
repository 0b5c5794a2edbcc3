#include "platform/files/file_read.h"

#include <QFile>
#include <filesystem>

#include "platform/files/file_reason.h"

namespace hxr4c {

FileError read_whole_file(const std::string& path, std::string& bytes, SpecialFiles special) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::directory) {
        return file_reason(path, std::errc::is_a_directory);
    }
    const bool special_file = fs::exists(fs::file_status(type)) && type != fs::file_type::regular;
    if (special_file && special == SpecialFiles::refuse) {
        return file_reason(path, "not a regular file");
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return file_reason(path, file.errorString().toStdString());
    }
    // Read as a stream whatever the file is: a pipe or a device has no size to check first.
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0) {
            return file_reason(path, file.errorString().toStdString());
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

}  // namespace hxr4c

#include "support/recording_platform.h"

#include <algorithm>

#include "platform/files/folder_check.h"

namespace hxr4c::test {

std::optional<ChosenFile> RecordingPlatform::choose_file(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (next_files.empty() || next_files.front().empty()) {
        if (!next_files.empty()) {
            next_files.pop_front();
        }
        return std::nullopt;
    }
    std::string path = next_files.front();
    next_files.pop_front();
    const size_t slash = path.find_last_of('/');
    return ChosenFile{path, slash == std::string::npos ? path : path.substr(slash + 1)};
}

FileError RecordingPlatform::save_file(const std::string& path, const std::string& bytes) {
    if (std::find(unwritable.begin(), unwritable.end(), path) != unwritable.end()) {
        return path + ": Permission denied";
    }
    files[path] = bytes;
    return std::nullopt;
}

FileError RecordingPlatform::read_file(const std::string& path, std::string& bytes) {
    const auto it = files.find(path);
    if (it == files.end()) {
        return path + ": No such file or directory";
    }
    bytes = it->second;
    return std::nullopt;
}

bool RecordingPlatform::folder_is_writable(const std::string& folder) {
    return hxr4c::folder_is_writable(folder);
}

}  // namespace hxr4c::test

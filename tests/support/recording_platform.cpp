#include "support/recording_platform.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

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
    return ChosenFile{path, slash == std::string::npos ? path : path.substr(slash + 1),
                      chosen_filter_index};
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
    // Creating a file takes both: writing the folder's list and entering it.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace hxr4c::test

#include "platform/batch/batch_platform.h"

#include <cstdlib>
#include <utility>

#include "platform/files/file_read.h"
#include "platform/files/file_save.h"
#include "platform/files/folder_check.h"

namespace hxr4c {

ChosenFile chosen_file(std::string path) {
    const size_t slash = path.find_last_of('/');
    std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
    return ChosenFile{std::move(path), std::move(title)};
}

BatchPlatform::BatchPlatform(std::ostream& err) : err_(err), translation_(desktop_translation()) {}

std::string BatchPlatform::translate(const char* context, const char* english) {
    return translation_(context, english);
}

std::optional<ChosenFile> BatchPlatform::choose_file(const FileDialogRequest&) {
    return std::nullopt;
}

FileError BatchPlatform::save_file(const std::string& path, const std::string& bytes) {
    FileError error = save_whole_file(path, bytes, FifoWithoutReader::wait);
    file_failed_ = file_failed_ || error.has_value();
    return error;
}

FileError BatchPlatform::read_file(const std::string& path, std::string& bytes) {
    // /dev/stdin and pipes are input like any file here.
    FileError error = read_whole_file(path, bytes, SpecialFiles::read_as_stream);
    file_failed_ = file_failed_ || error.has_value();
    return error;
}

bool BatchPlatform::folder_is_writable(const std::string& folder) {
    return hxr4c::folder_is_writable(folder);
}

void BatchPlatform::message(const std::string& text) { err_ << "message: " << text << '\n'; }

void BatchPlatform::beep() { err_ << "beep\n"; }

bool BatchPlatform::open_document(const std::string&) { return false; }

// The batch tool has no window to show the page in.
bool BatchPlatform::show_help(const std::string&) { return false; }

bool BatchPlatform::copy_window_picture() { return false; }

std::string BatchPlatform::documents_folder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return first_existing_folder({});
    }
    return first_existing_folder({std::string(home) + "/Documents", home});
}

}  // namespace hxr4c

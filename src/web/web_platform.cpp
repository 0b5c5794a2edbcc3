#include "web/web_platform.h"

#include <system_error>

namespace hxr4c {

void WebPlatform::put_file(const std::string& name, std::string bytes) {
    files_[name] = std::move(bytes);
}

std::optional<ChosenFile> WebPlatform::choose_file(const FileDialogRequest&) {
    return std::nullopt;
}

FileError WebPlatform::save_file(const std::string& path, const std::string& bytes) {
    downloads_.push_back({path, bytes});
    return std::nullopt;
}

FileError WebPlatform::read_file(const std::string& path, std::string& bytes) {
    const auto found = files_.find(path);
    if (found == files_.end()) {
        // Worded as the batch tool words a file that is not there.
        return path + ": " + std::make_error_code(std::errc::no_such_file_or_directory).message();
    }
    bytes = found->second;
    return std::nullopt;
}

// Downloads go wherever the browser puts them.
bool WebPlatform::folder_is_writable(const std::string&) { return true; }

std::string WebPlatform::translate(const char* context, const char* english) {
    const auto found = translations_.find({context, english});
    return found == translations_.end() || found->second.empty() ? english : found->second;
}

void WebPlatform::message(const std::string& text) { messages_.push_back(text); }

void WebPlatform::beep() { ++beeps_; }

// The page opens what it shows itself: the help page, the 3D view.
bool WebPlatform::open_document(const std::string&) { return false; }

bool WebPlatform::show_help(const std::string&) { return false; }

// Without a painter (under node, in the tests) there is no picture, as on a batch platform
// without a display.
std::optional<std::string> WebPlatform::draw_profile_picture(const ProfilePicture& picture,
                                                             PictureFormat format) {
    return picture_painter_ ? picture_painter_(picture, format) : std::nullopt;
}

bool WebPlatform::copy_window_picture() { return false; }

std::string WebPlatform::documents_folder() { return {}; }

}  // namespace hxr4c

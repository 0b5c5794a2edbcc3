#pragma once
// The page's platform: a file the page saves becomes a download, a file it reads is one the user
// picked or dropped, handed in first; messages and beeps are collected for the page to show as
// its dialogs and a short sound once the event that made them has been handled.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace hxr4c {

class WebPlatform final : public Platform {
public:
    struct Download {
        std::string name;
        std::string bytes;
    };

    // A file the user gave the page (picked or dropped), readable under `name` from now on.
    void put_file(const std::string& name, std::string bytes);

    // The translations of the page's language, by context and English text.
    void set_translations(std::map<std::pair<std::string, std::string>, std::string> texts) {
        translations_ = std::move(texts);
    }
    void set_workshop_settings(WorkshopSettings settings) { settings_ = std::move(settings); }
    void set_materials(Materials materials) { materials_ = std::move(materials); }

    // The browser draws the profile picture with its own fonts: the page hands in how.
    using PicturePainter =
        std::function<std::optional<std::string>(const ProfilePicture&, PictureFormat)>;
    void set_picture_painter(PicturePainter painter) { picture_painter_ = std::move(painter); }

    // What happened since the last call, in order.
    std::vector<Download> take_downloads() { return std::exchange(downloads_, {}); }
    std::vector<std::string> take_messages() { return std::exchange(messages_, {}); }
    int take_beeps() { return std::exchange(beeps_, 0); }

    // A page has no file dialog that hands back a path: every file comes with the command.
    std::optional<ChosenFile> choose_file(const FileDialogRequest& request) override;
    FileError save_file(const std::string& path, const std::string& bytes) override;
    FileError read_file(const std::string& path, std::string& bytes) override;
    bool folder_is_writable(const std::string& folder) override;
    std::string translate(const char* context, const char* english) override;
    void message(const std::string& text) override;
    void beep() override;
    bool open_document(const std::string& path_or_address) override;
    bool show_help(const std::string& path) override;
    bool copy_window_picture() override;
    std::string documents_folder() override;
    WorkshopSettings workshop_settings() override { return settings_; }
    std::optional<std::string> draw_profile_picture(const ProfilePicture& picture,
                                                    PictureFormat format) override;
    Materials materials() override { return materials_; }

private:
    std::map<std::string, std::string> files_;
    std::map<std::pair<std::string, std::string>, std::string> translations_;
    WorkshopSettings settings_;
    PicturePainter picture_painter_;
    Materials materials_;
    std::vector<Download> downloads_;
    std::vector<std::string> messages_;
    int beeps_ = 0;
};

}  // namespace hxr4c

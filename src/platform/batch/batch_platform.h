#pragma once
// The batch tool's platform: files come from its arguments, messages and beeps go to stderr, and
// files are saved and read as the window does, devices and pipes included.

#include <memory>
#include <ostream>
#include <utility>

#include "platform/languages/translation.h"
#include "platform/platform.h"

namespace hxr4c {

// The decimal mark of the user's locale (LC_ALL, LC_NUMERIC, LANG), as the window would find it.
char machine_decimal_mark();

// `path` as if it had been chosen in a file dialog: its title is the name after the last "/".
ChosenFile chosen_file(std::string path);

class BatchPlatform final : public Platform {
public:
    // Messages go to `err` in the desktop's language.
    explicit BatchPlatform(std::ostream& err);

    // Whether a file could not be saved or read since the last call.
    bool take_file_failure() { return std::exchange(file_failed_, false); }

    // Every file comes with the action that uses it, so a dialog is cancelled.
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

    // Pictures and the printed cutting list, painted on a QGuiApplication made for the first.
    std::optional<std::string> draw_profile_picture(const ProfilePicture& picture,
                                                    PictureFormat format) override;
    std::optional<std::string> print_cutting_list(const CuttingList& list,
                                                  const ProfilePicture& picture) override;
    std::optional<std::string> print_buying_list(const BuyingList& list, const Pattern& layout,
                                                 char mark) override;
    // The line ends of a --line-ends file when one was given, else those kept by the window.
    std::optional<std::string> print_pattern(const Pattern& pattern,
                                             std::optional<Paper> paper) override;
    WorkshopSettings workshop_settings() override;
    void set_workshop_settings(WorkshopSettings settings) { settings_ = std::move(settings); }
    Materials materials() override;
    void set_materials(Materials materials) { materials_ = std::move(materials); }

private:
    std::ostream& err_;
    Translation translation_;
    bool file_failed_ = false;
    std::optional<WorkshopSettings> settings_;
    std::optional<Materials> materials_;
    // The painter's session, made for the first picture (of a type only the painting knows, so
    // that a build without a painter has none).
    std::shared_ptr<void> painter_;
};

}  // namespace hxr4c

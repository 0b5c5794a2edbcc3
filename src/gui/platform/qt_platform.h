#pragma once
// The calculator's platform on Qt: file dialogs, the shared file service, message boxes, the beep,
// the system's viewer through QDesktopServices, the help window and the clipboard. Tests derive
// from it to watch the beep and the viewer.

#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include <memory>

#include "platform/platform.h"

namespace hxr4c {

class HelpWindow;
class WindowModules;
enum class WindowModuleId;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* window = nullptr);
    ~QtPlatform() override;
    void set_window(QWidget* window) { window_ = window; }
    // The window's modules, which draw the profile picture's files and print the canopy
    // pattern; without them there is neither.
    void set_modules(WindowModules* modules) { modules_ = modules; }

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
    std::string last_folder(const std::string& kind) override;
    bool in_build_tree(const std::string& folder) override;
    std::optional<std::string> draw_profile_picture(const ProfilePicture& picture,
                                                    PictureFormat format) override;
    std::optional<std::string> print_cutting_list(const CuttingList& list,
                                                  const ProfilePicture& picture) override;
    std::optional<std::string> print_buying_list(const BuyingList& list, const Pattern& layout,
                                                 char mark) override;
    std::optional<std::string> print_pattern(const Pattern& pattern,
                                             std::optional<Paper> paper) override;
    WorkshopSettings workshop_settings() override;
    Materials materials() override;
    void dimension_file_used(const std::string& path) override;

    // Opens a web or mail address with the system's viewer, and says so when none started.
    void open_address(const std::string& address);

private:
    // What a dialog stands over: the window the user works in, so that a dialog a window beside
    // the main one opens (the pattern's Save) gives that window back the front as it closes.
    QWidget* dialog_parent() const;
    // The function `symbol` that the module `id` exports, its module loaded; nothing, with the
    // reason said, when the module is missing or does not load, or when there are no modules.
    QFunctionPointer module_function(WindowModuleId id, const char* symbol);

    QPointer<QWidget> window_;
    WindowModules* modules_ = nullptr;
    // One help window, made on the first request: the next one brings it to the front again.
    std::unique_ptr<HelpWindow> help_;
};

}  // namespace hxr4c

#pragma once
// The calculator's platform on Qt: file dialogs, the shared file service, message boxes, the beep,
// the system's viewer through QDesktopServices and the clipboard. Tests derive from it to watch the
// beep and the viewer.

#include <QPointer>
#include <QWidget>

#include "window/platform.h"

namespace hxr4c {

class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* window = nullptr) : window_(window) {}
    void set_window(QWidget* window) { window_ = window; }

    std::optional<ChosenFile> choose_file(const FileDialogRequest& request) override;
    FileError save_file(const std::string& path, const std::string& bytes) override;
    FileError read_file(const std::string& path, std::string& bytes) override;
    bool folder_is_writable(const std::string& folder) override;
    void message(const std::string& text) override;
    void beep() override;
    bool open_document(const std::string& path_or_address) override;
    bool copy_window_picture() override;
    std::string documents_folder() override;

private:
    QPointer<QWidget> window_;
};

}  // namespace hxr4c

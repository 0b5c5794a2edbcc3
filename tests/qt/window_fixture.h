#pragma once
// The real main window on a platform that counts beeps and records what would leave the program
// (a viewer started, a message shown), with short ways to find and drive its controls.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/qt/main_window.h"
#include "window/qt/number_field.h"

namespace hxr4c::test {

class WatchedPlatform final : public QtPlatform {
public:
    void beep() override { ++beeps; }
    bool open_document(const std::string& path) override {
        opened.push_back(path);
        return viewer_works;
    }
    void message(const std::string& text) override { messages.push_back(text); }
    // Answers file dialogs without showing one, when set: for paths the dialog would refuse.
    std::optional<ChosenFile> choose_file(const FileDialogRequest& request) override {
        if (answer_file_dialogs_with.empty()) {
            return QtPlatform::choose_file(request);
        }
        return ChosenFile{answer_file_dialogs_with, "kite.HXR4C.txt"};
    }
    bool copy_window_picture() override {
        if (on_copy) {
            on_copy();
        }
        return QtPlatform::copy_window_picture();
    }

    int beeps = 0;
    bool viewer_works = true;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
    std::function<void()> on_copy;
    std::string answer_file_dialogs_with;
};

// A shown and active main window.
struct Window {
    Window();
    ~Window();
    WatchedPlatform* platform = nullptr;  // owned by the window
    std::unique_ptr<MainWindow> window;

    MainWindow& operator*() { return *window; }
    MainWindow* operator->() { return window.get(); }

    NumberField* field(const char* name) const;
    QCheckBox* check(const char* name) const;
    QLabel* label(const char* name) const;
    QAction* action(const char* name) const;
    QString text(const char* name) const;

    // Enters the field as Tab does (its whole text selected), then types `keys`.
    void type(const char* name, const QString& keys) const;
    // Leaves the field that holds the focus with Tab.
    void tab() const;
};

// The program folder of the calculator built beside the tests: its help page lies there.
std::string program_folder();

}  // namespace hxr4c::test

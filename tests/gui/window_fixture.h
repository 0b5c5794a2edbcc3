#pragma once
// The real main window on a platform that counts beeps and records what would leave the program
// (a viewer started, a message shown), with short ways to find and drive its controls.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/main_window/main_window.h"
#include "gui/main_window/number_field.h"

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
    // The user's documents folder, when set: the real one is the test runner's own.
    std::string documents_folder() override {
        return documents.empty() ? QtPlatform::documents_folder() : documents;
    }

    // The dimension files exported or imported; they reach File > Recent files, kept in the
    // user's settings, only when a test asks for it.
    void dimension_file_used(const std::string& path) override {
        used_files.push_back(path);
        if (keep_recent_files) {
            QtPlatform::dimension_file_used(path);
        }
    }

    int beeps = 0;
    bool viewer_works = true;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
    std::function<void()> on_copy;
    std::string answer_file_dialogs_with;
    std::string documents;
    std::vector<std::string> used_files;
    bool keep_recent_files = false;
};

// A shown and active main window.
struct Window {
    Window();
    // A window whose calculator lives in `program_folder` instead of the build folder.
    explicit Window(const std::string& program_folder);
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
    // Options > Bridles answered with OK for the counts `c` (row C) and `b` (row B).
    void choose_counts(const QString& c, const QString& b) const;

    // The controls whose widget shows something the calculator's form does not hold: text (as
    // typed in the field being typed into), enabled, visible, checked, caption or colour. Empty
    // when the window shows the form.
    QStringList differences_from_form() const;
};

// The program folder of the calculator built beside the tests: its help page lies there.
std::string program_folder();

// Keeps the settings of this test program apart from the user's (Qt's test mode) and forgets the
// folders its file dialogs chose before, so that each dialog opens where a first one would.
void forget_chosen_folders();

// Chooses the entry `filter` of a file dialog's list of file types with the arrow keys, as a user
// does; the dialog then adds that entry's extension to a name typed without one.
void choose_name_filter(QFileDialog* dialog, const QString& filter);

// Waits for the modal widget of type T that a menu command opens, then hands it to `act`. Call it
// before the command: the command's dialog runs its own event loop, where `act` runs.
template <typename T>
void when_shown(std::function<void(T*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        T* widget = nullptr;
        QTRY_VERIFY((widget = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr);
        act(widget);
    });
}

// Answers the overwrite question a save dialog asks once an existing file is chosen. After No the
// dialog stays open for another choice; it is then cancelled.
void answer_overwrite_question(QMessageBox::StandardButton answer);

// The whole content of a file, or nothing when it cannot be read.
QByteArray file_contents(const QString& path);

// The field's context menu, opened by a right click as a mouse user opens it.
QMenu* open_context_menu(QLineEdit* field);

// The ways a text reaches a field without passing its key filter: the Paste item of the field's
// context menu clicked, Shift+Insert, and a drop of the text on the field. The first two take the
// clipboard's text.
void paste_from_context_menu(QLineEdit* field);
void paste_by_shift_insert(QLineEdit* field);
void drop_text(QLineEdit* field, const QString& text);

}  // namespace hxr4c::test

#pragma once
// A platform for tests, benchmarks and the fuzzer: it records every call, answers file dialogs
// from a queue and keeps files in memory. Only whether a folder takes new files is the machine's
// answer. It exists so that a command runs as a plain function, fast and without Qt or a display,
// and every message, dialog, beep and file it makes can be checked, which the real platforms
// would show to a user or write to disk instead.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace hxr4c::test {

class RecordingPlatform final : public Platform {
public:
    std::optional<ChosenFile> choose_file(const FileDialogRequest& request) override;
    FileError save_file(const std::string& path, const std::string& bytes) override;
    FileError read_file(const std::string& path, std::string& bytes) override;
    // The machine's own answer: tests propose real folders, some of which do not exist.
    bool folder_is_writable(const std::string& folder) override;
    void message(const std::string& text) override { messages.push_back(text); }
    // A language of the test's own: the texts it was given, the English of the others.
    std::string translate(const char* context, const char* english) override {
        const auto found = translations.find({context, english});
        return found == translations.end() ? std::string(english) : found->second;
    }
    void beep() override { ++beeps; }
    bool open_document(const std::string& path) override {
        opened.push_back(path);
        return viewer_works;
    }
    bool show_help(const std::string& path) override {
        helps.push_back(path);
        return help_readable;
    }
    bool copy_window_picture() override {
        ++copies;
        return clipboard_works;
    }
    std::string documents_folder() override { return documents; }
    std::string last_folder(const std::string& kind) override {
        const auto kept = last_folders.find(kind);
        return kept == last_folders.end() ? std::string() : kept->second;
    }
    bool in_build_tree(const std::string& folder) override { return folder == build_tree; }
    // Pictures and printed lists are recorded; their bytes name what was asked for.
    std::optional<std::string> draw_profile_picture(const ProfilePicture& picture,
                                                    PictureFormat format) override {
        pictures.push_back(picture);
        return format == PictureFormat::svg ? "svg picture" : "png picture";
    }
    std::optional<std::string> print_cutting_list(const CuttingList& list,
                                                  const ProfilePicture& picture) override {
        printed.push_back(list);
        pictures.push_back(picture);
        return "pdf list";
    }
    WorkshopSettings workshop_settings() override { return workshop; }
    Materials materials() override { return materials_kept; }

    // What the next file dialogs answer; an empty path answers as a cancel.
    std::deque<std::string> next_files;
    // The filter entry the dialogs report as chosen (0: none).
    int chosen_filter = 0;
    std::vector<FileDialogRequest> dialogs;
    // Files live in memory; a path listed in `unwritable` fails to save.
    std::map<std::string, std::string> files;
    std::vector<std::string> unwritable;

    // By context and English.
    std::map<std::pair<std::string, std::string>, std::string> translations;
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::string> helps;
    int beeps = 0;
    int copies = 0;
    bool viewer_works = true;
    bool help_readable = true;
    bool clipboard_works = true;
    std::string documents = "/home/builder/Documents";
    // The folders kept for kinds of file, and the one program folder that is a build tree.
    std::map<std::string, std::string> last_folders;
    std::string build_tree;
    std::vector<ProfilePicture> pictures;
    std::vector<CuttingList> printed;
    WorkshopSettings workshop;
    Materials materials_kept;
};

}  // namespace hxr4c::test

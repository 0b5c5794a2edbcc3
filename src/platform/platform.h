#pragma once
// What the calculator asks of the machine it runs on: choosing a file, reading and saving one,
// whether a folder takes new files, a message box, a beep, the system's viewer, the help page, a
// picture of the window for the clipboard and the user's documents folder; for the workshop, the
// profile picture, the printed cutting list, buying list and canopy pattern painted, and the
// builder's line ends. The Qt window, the batch tool and the tests each give their own.

#include <optional>
#include <string>

#include "pattern/pattern.h"
#include "pattern/tiling.h"
#include "profile/profile_picture.h"
#include "workshop/cutting_list.h"
#include "workshop/line_ends.h"
#include "workshop/materials.h"

namespace hxr4c {

struct BuyingList;  // loads/buying_list.h

struct FileDialogRequest {
    bool save = true;           // save dialog (asks before overwriting) or open (must exist)
    std::string title;          // the dialog's caption
    std::string filter;         // "label|pattern|label|pattern"
    int filter_index = 1;       // 1-based entry of the filter preselected
    std::string proposed_name;  // full name proposed in the dialog, or empty
    std::string folder;         // the folder the dialog opens in, or empty
    // The kind of file asked for, under which the folder of the file chosen is kept for the next
    // dialog of that kind; empty to keep nothing.
    std::string kind;
};

struct ChosenFile {
    std::string path;      // the full path, used exactly as chosen
    std::string title;     // the file's name without its folder
    int filter_index = 0;  // 1-based entry of the filter the user left chosen; 0 when unknown
};

// The kinds of picture file the profiles are saved as.
enum class PictureFormat { svg, png };

// The outcome of a file operation: empty when it worked, else the reason to show.
using FileError = std::optional<std::string>;

class Platform {
public:
    virtual ~Platform() = default;

    // Shows a file dialog; nothing when the user cancels.
    virtual std::optional<ChosenFile> choose_file(const FileDialogRequest& request) = 0;

    // Replaces the file at `path` with `bytes` as a whole: a failed save leaves the old file.
    virtual FileError save_file(const std::string& path, const std::string& bytes) = 0;

    // The whole content of a file.
    virtual FileError read_file(const std::string& path, std::string& bytes) = 0;

    // Whether the current user may create files in `folder`.
    virtual bool folder_is_writable(const std::string& folder) = 0;

    // `english`, a text of the calculator marked with HXR4C_TRANSLATABLE under `context`, in the
    // user's language; as it is where the platform has no translation.
    virtual std::string translate(const char* /*context*/, const char* english) { return english; }

    // A message box with one OK button; returns when it is closed.
    virtual void message(const std::string& text) = 0;

    virtual void beep() = 0;

    // Opens a document or a web address with the system's viewer; false when none started.
    virtual bool open_document(const std::string& path_or_address) = 0;

    // Shows the help page, an HTML file, inside the program in a window of its own: a web
    // browser need not be installed. False when the page cannot be read.
    virtual bool show_help(const std::string& path) = 0;

    // Puts a picture of the whole main window on the clipboard; false when it could not.
    virtual bool copy_window_picture() = 0;

    // The user's documents folder, where files are proposed while no folder was chosen for their
    // kind yet; the home folder when there is no documents folder.
    virtual std::string documents_folder() = 0;

    // The folder where a file of `kind` was last chosen in a dialog, while it still exists; empty
    // when there is none.
    virtual std::string last_folder(const std::string& /*kind*/) { return {}; }

    // Whether `folder` lies in the build folder the program was built in, rather than where it
    // was installed.
    virtual bool in_build_tree(const std::string& /*folder*/) { return false; }

    // The profile picture as the bytes of an SVG or PNG file (1600 pixels wide), drawn by the
    // platform's painter; nothing when the platform cannot draw.
    virtual std::optional<std::string> draw_profile_picture(const ProfilePicture& /*picture*/,
                                                            PictureFormat /*format*/) {
        return std::nullopt;
    }

    // The cutting list as the bytes of a printable PDF file, the profile picture on its first
    // page; nothing when the platform cannot print.
    virtual std::optional<std::string> print_cutting_list(const CuttingList& /*list*/,
                                                          const ProfilePicture& /*picture*/) {
        return std::nullopt;
    }

    // The buying list as the bytes of a printable PDF file, the fabric layout's drawing
    // (`layout`) pictured with the fabric and the numbers written with `mark`; nothing when the
    // platform cannot print.
    virtual std::optional<std::string> print_buying_list(const BuyingList& /*list*/,
                                                         const Pattern& /*layout*/, char /*mark*/) {
        return std::nullopt;
    }

    // The canopy pattern as the bytes of a PDF at 1:1: tiled on `paper` (nothing: the home
    // printer's, Letter where the locale measures in inches, else A4) or on one sheet of its
    // own size; nothing when the platform cannot print.
    virtual std::optional<std::string> print_pattern(const Pattern& /*pattern*/,
                                                     std::optional<Paper> /*paper*/) {
        return std::nullopt;
    }

    // The builder's line ends, tension and tolerance as kept between runs; the defaults where
    // nothing is kept.
    virtual WorkshopSettings workshop_settings() { return {}; }

    // The fabric, the roll, the line catalogue and the wind the loads are sized for, kept beside
    // the line ends; the defaults where nothing (or nothing usable) is kept.
    virtual Materials materials() { return {}; }

    // A dimension file was exported to `path` or imported from it: the window lists it under
    // File > Recent files.
    virtual void dimension_file_used(const std::string& /*path*/) {}
};

}  // namespace hxr4c

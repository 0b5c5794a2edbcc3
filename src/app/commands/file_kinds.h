#pragma once
// The kinds of file the calculator saves and reads: the title and filter of each one's dialog,
// the name it proposes, and the extensions that tell its formats apart. The window's dialogs and
// the batch tool both choose a file's format here, so the two faces never disagree on a name.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace hxr4c {

enum class FileKind {
    dimensions,       // the kite's dimension file, exported and imported
    vrml_world,       // the 3D world for a VRML viewer
    mesh,             // the 3D model for current 3D programs: glTF binary or OBJ
    profile_picture,  // the profiles as SVG or PNG
    cutting_list,     // the lines to cut as CSV or PDF
    sweep_table,      // Explore's table as CSV
    measured_lines,   // a cutting list's CSV with the lengths as measured
    canopy_pattern,   // the canopy's pieces as PDF, DXF or SVG
    comparison,       // two kites' differences and the lines to re-tie as CSV
    fabric_layout,    // the pieces laid on the fabric's roll as SVG, DXF or PDF
    buying_list,      // what to buy for the kite as CSV or PDF
};

// One format of a kind, named by its extension and by the entry of the dialog's filter that
// offers it (entries counted from 1).
struct FileFormat {
    std::string_view extension;
    int filter_index;
};

struct FileKindInfo {
    std::string_view save_title;  // empty for a kind that is only read
    std::string_view open_title;  // empty for a kind that is only saved
    // "Caption (*.ext)|*.ext|..." as the dialogs take it, and the entry chosen when one opens.
    std::string_view filter;
    int filter_index;
    // The name proposed in the save dialog, with the kind's extension; empty for a kind only read.
    std::string_view proposed_name;
    std::span<const FileFormat> formats;
    // The name under which the folder last chosen for the kind is kept.
    std::string_view key;
};

const FileKindInfo& file_kind(FileKind kind);

// The request for the kind's save (or open) dialog, proposing `proposed_path` when not empty.
FileDialogRequest file_dialog(FileKind kind, bool save, std::string proposed_path = {});

// The folder a dialog for files of `kind` opens in: where one was last chosen, while it exists;
// else, for the 3D world, the program's own folder when it runs where it was built and takes new
// files (whoever runs it: an installed program's folder is never proposed, not even to root);
// else the documents folder, or the home folder when there is none.
std::string proposed_folder(Platform& platform, FileKind kind,
                            const std::string& program_folder = {});

// `name`, proposed for a file of `kind`, with the start that names a file only this program writes
// ("cutting_list", "canopy-pattern") in the user's language; a dimension file's and a VRML world's
// names as they are.
std::string name_in_language(Platform& platform, FileKind kind, std::string_view name);

// The kind's dialog opening in its proposed folder, proposing `name` there, in the user's
// language, when saving. The folder chosen is kept for the next dialog of the kind.
FileDialogRequest proposed_file_dialog(Platform& platform, FileKind kind, bool save,
                                       std::string_view name,
                                       const std::string& program_folder = {});

// Whether `path` ends in `extension`, whatever its case; a name that is only the extension does
// not.
bool has_extension(std::string_view path, std::string_view extension);

// The kind's format that `path` names by its extension.
std::optional<FileFormat> format_named_by(FileKind kind, std::string_view path);

// The kind's format that `path` names by its extension, else the one of the dialog's filter entry
// `filter_index`; nothing when neither tells.
std::optional<FileFormat> format_chosen(FileKind kind, std::string_view path, int filter_index);

// The same, and a name that named no format takes the extension of the filter's.
std::optional<FileFormat> take_format(FileKind kind, std::string& path, int filter_index);

}  // namespace hxr4c

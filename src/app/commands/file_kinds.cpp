#include "app/commands/file_kinds.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

constexpr std::array kDimensionFormats{FileFormat{".HXR4C.txt", 2}};
constexpr std::array kVrmlFormats{FileFormat{".wrl", 2}};
constexpr std::array kMeshFormats{FileFormat{".glb", 1}, FileFormat{".obj", 2}};
constexpr std::array kPictureFormats{FileFormat{".svg", 1}, FileFormat{".png", 2}};
constexpr std::array kListFormats{FileFormat{".csv", 1}, FileFormat{".pdf", 2}};
constexpr std::array kCsvFormats{FileFormat{".csv", 2}};
constexpr std::array kMeasuredFormats{FileFormat{".csv", 1}};
constexpr std::array kPatternFormats{FileFormat{".pdf", 1}, FileFormat{".dxf", 2},
                                     FileFormat{".svg", 3}};
constexpr std::array kLayoutFormats{FileFormat{".svg", 1}, FileFormat{".dxf", 2},
                                    FileFormat{".pdf", 3}};

// In the order of FileKind.
// The titles and the filters' captions are shown in the user's language.
const std::array kKinds{
    FileKindInfo{
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Export Kestrin DoduRide dimensions to file"),
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Import Kestrin DoduRide dimensions from file"),
        HXR4C_TRANSLATABLE("hxr4c::FileKind",
                           "All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt"),
        2, "kite.HXR4C.txt", kDimensionFormats, "dimensions"},
    FileKindInfo{
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Export Kestrin DoduRide to VRML format"), "",
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl"),
        2, "VRML_export.wrl", kVrmlFormats, "vrml_world"},
    FileKindInfo{HXR4C_TRANSLATABLE("hxr4c::FileKind", "Export Kestrin DoduRide 3D model"), "",
                 HXR4C_TRANSLATABLE(
                     "hxr4c::FileKind",
                     "glTF binary (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|All Files (*.*)|*.*"),
                 1, "kite.glb", kMeshFormats, "model_3d"},
    FileKindInfo{HXR4C_TRANSLATABLE("hxr4c::FileKind", "Save the profile picture"), "",
                 HXR4C_TRANSLATABLE("hxr4c::FileKind",
                                    "SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png"),
                 1, "profile.svg", kPictureFormats, "profile_picture"},
    FileKindInfo{
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Save the cutting list"), "",
        HXR4C_TRANSLATABLE("hxr4c::FileKind",
                           "CSV for a spreadsheet (*.csv)|*.csv|PDF to print (*.pdf)|*.pdf"),
        1, "cutting_list.csv", kListFormats, "cutting_list"},
    // The sweep's title and name end in the input swept: "Export the sweep of A1", "sweep_A1.csv".
    FileKindInfo{
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Export the sweep of "), "",
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "All Files (*.*)|*.*|CSV Files (*.csv)|*.csv"), 2,
        "sweep_", kCsvFormats, "sweep_table"},
    FileKindInfo{
        "", HXR4C_TRANSLATABLE("hxr4c::FileKind", "Read measured lengths"),
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Cutting list as CSV (*.csv)|*.csv|Any file (*)|*"),
        1, "", kMeasuredFormats, "measured_lines"},
    FileKindInfo{HXR4C_TRANSLATABLE("hxr4c::FileKind", "Save the canopy pattern"), "",
                 HXR4C_TRANSLATABLE("hxr4c::FileKind",
                                    "PDF to print at 1:1 (*.pdf)|*.pdf|DXF for a plotter or cutter "
                                    "(*.dxf)|*.dxf|SVG drawing (*.svg)|*.svg"),
                 1, "canopy-pattern.pdf", kPatternFormats, "canopy_pattern"},
    FileKindInfo{
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Export the comparison"), "",
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "All Files (*.*)|*.*|CSV Files (*.csv)|*.csv"), 2,
        "comparison.csv", kCsvFormats, "comparison"},
    FileKindInfo{HXR4C_TRANSLATABLE("hxr4c::FileKind", "Save the fabric layout"), "",
                 HXR4C_TRANSLATABLE("hxr4c::FileKind",
                                    "SVG drawing (*.svg)|*.svg|DXF for a plotter or cutter "
                                    "(*.dxf)|*.dxf|PDF on one sheet (*.pdf)|*.pdf"),
                 1, "fabric-layout.svg", kLayoutFormats, "fabric_layout"},
    FileKindInfo{
        HXR4C_TRANSLATABLE("hxr4c::FileKind", "Save the buying list"), "",
        HXR4C_TRANSLATABLE("hxr4c::FileKind",
                           "CSV for a spreadsheet (*.csv)|*.csv|PDF to print (*.pdf)|*.pdf"),
        1, "buying-list.csv", kListFormats, "buying_list"},
};

// The start of the name proposed for a file only this program writes, which the user's language
// names. The dimension file and the VRML world keep the names of the original calculator's files.
const char* own_stem(FileKind kind) {
    switch (kind) {
        case FileKind::mesh: return HXR4C_TRANSLATABLE("hxr4c::FileName", "kite");
        case FileKind::profile_picture: return HXR4C_TRANSLATABLE("hxr4c::FileName", "profile");
        case FileKind::cutting_list: return HXR4C_TRANSLATABLE("hxr4c::FileName", "cutting_list");
        case FileKind::sweep_table: return HXR4C_TRANSLATABLE("hxr4c::FileName", "sweep_");
        case FileKind::comparison: return HXR4C_TRANSLATABLE("hxr4c::FileName", "comparison");
        case FileKind::canopy_pattern:
            return HXR4C_TRANSLATABLE("hxr4c::FileName", "canopy-pattern");
        case FileKind::fabric_layout: return HXR4C_TRANSLATABLE("hxr4c::FileName", "fabric-layout");
        default: return nullptr;
    }
}

}  // namespace

std::string name_in_language(Platform& platform, FileKind kind, std::string_view name) {
    const char* stem = own_stem(kind);
    if (stem == nullptr || !name.starts_with(stem)) {
        return std::string(name);
    }
    return platform.translate("hxr4c::FileName", stem) +
           std::string(name.substr(std::string_view(stem).size()));
}

const FileKindInfo& file_kind(FileKind kind) { return kKinds.at(static_cast<size_t>(kind)); }

FileDialogRequest file_dialog(FileKind kind, bool save, std::string proposed_path) {
    const FileKindInfo& info = file_kind(kind);
    FileDialogRequest request;
    request.save = save;
    request.title = save ? info.save_title : info.open_title;
    request.filter = info.filter;
    request.filter_index = info.filter_index;
    request.proposed_name = std::move(proposed_path);
    return request;
}

std::string proposed_folder(Platform& platform, FileKind kind, const std::string& program_folder) {
    std::string folder = platform.last_folder(std::string(file_kind(kind).key));
    if (!folder.empty()) {
        return folder;
    }
    // A developer's world lands beside the program built, where a viewer was tried before.
    if (kind == FileKind::vrml_world && platform.in_build_tree(program_folder) &&
        platform.folder_is_writable(program_folder)) {
        return program_folder;
    }
    return platform.documents_folder();
}

FileDialogRequest proposed_file_dialog(Platform& platform, FileKind kind, bool save,
                                       std::string_view name, const std::string& program_folder) {
    const std::string folder = proposed_folder(platform, kind, program_folder);
    FileDialogRequest request = file_dialog(
        kind, save,
        save && !name.empty() ? folder + "/" + name_in_language(platform, kind, name) : "");
    request.folder = folder;
    request.kind = file_kind(kind).key;
    return request;
}

bool has_extension(std::string_view path, std::string_view extension) {
    return path.size() > extension.size() &&
           std::equal(extension.rbegin(), extension.rend(), path.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<FileFormat> format_named_by(FileKind kind, std::string_view path) {
    for (const FileFormat& format : file_kind(kind).formats) {
        if (has_extension(path, format.extension)) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<FileFormat> format_chosen(FileKind kind, std::string_view path, int filter_index) {
    if (const auto named = format_named_by(kind, path)) {
        return named;
    }
    for (const FileFormat& format : file_kind(kind).formats) {
        if (format.filter_index == filter_index) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<FileFormat> take_format(FileKind kind, std::string& path, int filter_index) {
    const auto format = format_chosen(kind, path, filter_index);
    if (format && !has_extension(path, format->extension)) {
        path += format->extension;
    }
    return format;
}

}  // namespace hxr4c

#pragma once
// Texts the dimension file and its commands share between the writer, the reader and the window.

#include <string_view>

namespace hxr4c {

// Line 1 of every dimension file; the reader compares it whole.
inline constexpr std::string_view kDimensionSignature =
    "Kestrin DoduRide calculator -Calverin 2002-";

// The main window's caption after a dimension file was written or read: this, then the file's
// name without its folder.
inline constexpr std::string_view kFileCaptionPrefix = "Kestrin Para Wing (model 4C) - ";

// The file dialog settings the export and the import share.
inline constexpr std::string_view kDimensionFilter =
    "All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt";
inline constexpr int kDimensionFilterIndex = 2;
inline constexpr std::string_view kExportTitle = "Export Kestrin DoduRide dimensions to file";
inline constexpr std::string_view kImportTitle = "Import Kestrin DoduRide dimensions from file";

}  // namespace hxr4c

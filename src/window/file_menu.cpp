// The calculator's File menu: export and import of the dimension file, and the kite's 3D model
// written as a VRML world and opened in the desktop's viewer.

#include <string_view>

#include "dimension_file/fixed_texts.h"
#include "dimension_file/line_sink.h"
#include "dimension_file/line_source.h"
#include "dimension_file/reader.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"
#include "window/calculator.h"
#include "window/model_messages.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

// The file dialog the export and the import share.
constexpr std::string_view kDimensionFilter =
    "All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt";
constexpr int kDimensionFilterIndex = 2;
constexpr std::string_view kExportTitle = "Export Kestrin DoduRide dimensions to file";
constexpr std::string_view kImportTitle = "Import Kestrin DoduRide dimensions from file";

constexpr std::string_view kVrmlTitle = "Export Kestrin DoduRide to VRML format";
constexpr std::string_view kVrmlFilter = "All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl";
constexpr int kVrmlFilterIndex = 2;
constexpr std::string_view kVrmlProposedName = "VRML_export";

FileDialogRequest dimension_dialog(bool save) {
    FileDialogRequest request;
    request.save = save;
    request.title = save ? kExportTitle : kImportTitle;
    request.filter = kDimensionFilter;
    request.filter_index = kDimensionFilterIndex;
    return request;
}

}  // namespace

void Calculator::export_Click() {
    record_step();
    const auto chosen = platform_.choose_file(dimension_dialog(true));
    if (!chosen) {
        return;
    }
    // The whole file is built first and saved in one piece, so that a failure never leaves a
    // half-written file in place of a good one.
    StringLineSink sink;
    try {
        if (!write_dimension_file(sink, take_snapshot(kite_, results_))) {
            return;
        }
    } catch (const RunFailure&) {
        return;
    }
    if (const FileError error = platform_.save_file(chosen->path, sink.bytes())) {
        platform_.message("The dimension file could not be written: " + *error);
        return;
    }
    kite_.form.caption = std::string(kFileCaptionPrefix) + chosen->title;
    // Saving changes no dimension of the kite: the caption naming the file belongs to the step
    // the kite is in, and Undo goes back past it to the step before.
    amend_step();
}

void Calculator::import_Click() {
    const auto chosen = platform_.choose_file(dimension_dialog(false));
    if (chosen) {
        import_file(*chosen);
    }
}

void Calculator::import_file(const ChosenFile& file) {
    // A field typed into and not yet left is left first, as before every menu command: its change
    // is a step of its own before the file's kite.
    leave_pending_field();
    record_step();
    std::string bytes;
    if (const FileError error = platform_.read_file(file.path, bytes)) {
        platform_.message("The dimension file could not be read: " + *error);
        return;
    }
    TextLineSource source(bytes);
    read_dimension_file(source, kite_, file.title,
                        [this](const std::string& text) { platform_.message(text); });
    record_step();
}

void Calculator::VRML_export_Click() {
    FileDialogRequest request;
    request.save = true;
    request.title = kVrmlTitle;
    request.filter = kVrmlFilter;
    request.filter_index = kVrmlFilterIndex;
    const std::string folder = platform_.folder_is_writable(program_folder_)
                                   ? program_folder_
                                   : platform_.documents_folder();
    request.proposed_name = folder + "/" + std::string(kVrmlProposedName);
    const auto chosen = platform_.choose_file(request);
    if (!chosen || !save_vrml_world(chosen->path)) {
        return;
    }
    if (!platform_.open_document(chosen->path)) {
        platform_.message("The 3D model was written to " + chosen->path +
                          ", but no viewer could be started for it. A VRML viewer is needed to "
                          "look at it, for example the Debian package view3dscene.");
    }
}

bool Calculator::save_vrml_world(const std::string& path) {
    // The whole world is built in memory first: a kite without a model leaves any file as it was.
    std::string bytes;
    try {
        bytes = vrml_world(kite_, results_);
    } catch (const ModelFailure& failure) {
        platform_.message(model_failure_message(failure));
        return false;
    }
    if (const FileError error = platform_.save_file(path, bytes)) {
        platform_.message(model_write_message(*error));
        return false;
    }
    return true;
}

}  // namespace hxr4c

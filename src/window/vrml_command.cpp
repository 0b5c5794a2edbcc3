// The File menu command that writes the kite's 3D model as a VRML world and opens it.

#include <string_view>

#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"
#include "window/calculator.h"

namespace hxr4c {

namespace {

constexpr std::string_view kVrmlTitle = "Export Kestrin DoduRide to VRML format";
constexpr std::string_view kVrmlFilter = "All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl";
constexpr int kVrmlFilterIndex = 2;
constexpr std::string_view kVrmlProposedName = "VRML_export";

}  // namespace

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
        platform_.message(std::string("The 3D model could not be built for this kite: ") +
                          failure.what() + ". No file was written.");
        return false;
    }
    if (const FileError error = platform_.save_file(path, bytes)) {
        platform_.message("The 3D model could not be written: " + *error);
        return false;
    }
    return true;
}

}  // namespace hxr4c

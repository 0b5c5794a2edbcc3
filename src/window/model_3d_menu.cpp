// The calculator's File menu entry for the kite's mesh in the formats current 3D programs open:
// binary glTF and Wavefront OBJ.

#include <string_view>

#include "kite_mesh/gltf_file.h"
#include "kite_mesh/kite_mesh.h"
#include "kite_mesh/obj_file.h"
#include "window/calculator.h"
#include "window/model_messages.h"

namespace hxr4c {

namespace {

constexpr std::string_view kMeshTitle = "Export Kestrin DoduRide 3D model";
constexpr std::string_view kMeshFilter =
    "glTF binary (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|All Files (*.*)|*.*";
constexpr std::string_view kMeshProposedName = "kite.glb";

// The OBJ file's materials go beside it, under the name it refers to them by.
std::string beside(const std::string& path, const std::string& name) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

}  // namespace

void Calculator::export_3d_model_Click() {
    FileDialogRequest request;
    request.save = true;
    request.title = kMeshTitle;
    request.filter = kMeshFilter;
    request.filter_index = 1;
    request.proposed_name = platform_.documents_folder() + "/" + std::string(kMeshProposedName);
    const auto chosen = platform_.choose_file(request);
    if (!chosen) {
        return;
    }
    // A name without either extension is written in the format of the filter left chosen.
    const MeshFormat format =
        mesh_format_of(chosen->path)
            .value_or(chosen->filter_index == 2 ? MeshFormat::obj : MeshFormat::glb);
    save_3d_model(chosen->path, format);
}

bool Calculator::save_3d_model(const std::string& path, MeshFormat format) {
    KiteMesh mesh;
    try {
        mesh = kite_mesh(kite_, results_);
    } catch (const ModelFailure& failure) {
        platform_.message(model_failure_message(failure));
        return false;
    }
    if (format == MeshFormat::glb) {
        if (const FileError error = platform_.save_file(path, glb_file(mesh))) {
            platform_.message(model_write_message(*error));
            return false;
        }
        return true;
    }
    // The materials first: an OBJ file is never left naming materials that are not there.
    const std::string mtl_name = mtl_name_for(path);
    const ObjFiles files = obj_files(mesh, mtl_name);
    for (const auto& [file, bytes] :
         {std::pair{beside(path, mtl_name), &files.mtl}, std::pair{path, &files.obj}}) {
        if (const FileError error = platform_.save_file(file, *bytes)) {
            platform_.message(model_write_message(*error));
            return false;
        }
    }
    return true;
}

}  // namespace hxr4c

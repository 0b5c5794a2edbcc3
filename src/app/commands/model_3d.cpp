#include "app/commands/model_3d.h"

#include "app/commands/file_kinds.h"
#include "app/commands/model_messages.h"
#include "kite_mesh/gltf_file.h"
#include "kite_mesh/kite_mesh.h"
#include "kite_mesh/obj_file.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/model_failure.h"

namespace hxr4c {

namespace {

// The OBJ file's materials go beside it, under the name it refers to them by.
std::string beside(const std::string& path, const std::string& name) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

}  // namespace

void VRML_export_Click(const Calculator& calculator, Platform& platform) {
    const auto chosen = platform.choose_file(proposed_file_dialog(
        platform, FileKind::vrml_world, true, file_kind(FileKind::vrml_world).proposed_name,
        calculator.program_folder()));
    if (!chosen || !save_vrml_world(calculator, platform, chosen->path)) {
        return;
    }
    if (!platform.open_document(chosen->path)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The 3D model was written to %1, but no viewer could be started "
                               "for it. A VRML viewer is needed to look at it, for "
                               "example the Debian package view3dscene."),
            {chosen->path}));
    }
}

bool save_vrml_world(const Calculator& calculator, Platform& platform, const std::string& path) {
    // The whole world is built in memory first: a kite without a model leaves any file as it was.
    std::string bytes;
    try {
        bytes = vrml_world(calculator.kite(), calculator.results());
    } catch (const ModelFailure& failure) {
        platform.message(model_failure_message(platform, failure));
        return false;
    }
    if (const FileError error = platform.save_file(path, bytes)) {
        platform.message(model_write_message(platform, *error));
        return false;
    }
    return true;
}

void export_3d_model_Click(const Calculator& calculator, Platform& platform) {
    const auto chosen = platform.choose_file(proposed_file_dialog(
        platform, FileKind::mesh, true, file_kind(FileKind::mesh).proposed_name));
    if (!chosen) {
        return;
    }
    // A name without either extension is written in the format of the filter left chosen, and
    // as glTF when that is "All Files".
    const auto format = format_chosen(FileKind::mesh, chosen->path, chosen->filter_index);
    save_3d_model(calculator, platform, chosen->path,
                  format && format->extension == ".obj" ? MeshFormat::obj : MeshFormat::glb);
}

bool save_3d_model(const Calculator& calculator, Platform& platform, const std::string& path,
                   MeshFormat format) {
    KiteMesh mesh;
    try {
        mesh = kite_mesh(calculator.kite(), calculator.results());
    } catch (const ModelFailure& failure) {
        platform.message(model_failure_message(platform, failure));
        return false;
    }
    if (format == MeshFormat::glb) {
        if (const FileError error = platform.save_file(path, glb_file(mesh))) {
            platform.message(model_write_message(platform, *error));
            return false;
        }
        return true;
    }
    // The materials first: an OBJ file is never left naming materials that are not there.
    const std::string mtl_name = mtl_name_for(path);
    const ObjFiles files = obj_files(mesh, mtl_name);
    for (const auto& [file, bytes] :
         {std::pair{beside(path, mtl_name), &files.mtl}, std::pair{path, &files.obj}}) {
        if (const FileError error = platform.save_file(file, *bytes)) {
            platform.message(model_write_message(platform, *error));
            return false;
        }
    }
    return true;
}

}  // namespace hxr4c

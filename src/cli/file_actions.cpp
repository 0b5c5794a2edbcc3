#include "cli/file_actions.h"

#include "app/commands/model_3d.h"
#include "cli/state_json.h"

namespace hxr4c {

namespace {

ParsedStep path_needed(const char* action) {
    return std::string(action) + ": expected a file path";
}

ParsedStep mesh_step(const char* action, const std::string& path, MeshFormat format) {
    if (path.empty()) {
        return path_needed(action);
    }
    return Step([path, format](Session& session) {
        save_3d_model(session.calculator, session.platform, path, format);
        return after_file_command(session);
    });
}

}  // namespace

ParsedStep state_action(const std::string& path) {
    return Step([path](Session& session) {
        const std::string json =
            form_state_json(session.calculator.kite().form).dump(1, ' ', false) + "\n";
        return write_output(session, path, json, "the state");
    });
}

ParsedStep export_action(const std::string& path) {
    if (path.empty()) {
        return path_needed("--export");
    }
    return Step([file = chosen_file(path)](Session& session) {
        session.calculator.export_file(file);
        return after_file_command(session);
    });
}

ParsedStep import_action(const std::string& path) {
    if (path.empty()) {
        return path_needed("--import");
    }
    return Step([file = chosen_file(path)](Session& session) {
        session.calculator.import_file(file);
        return after_file_command(session);
    });
}

// A kite without a 3D model gets its message and the tool goes on, as after any message.
ParsedStep vrml_action(const std::string& path) {
    if (path.empty()) {
        return path_needed("--vrml");
    }
    return Step([path](Session& session) {
        save_vrml_world(session.calculator, session.platform, path);
        return after_file_command(session);
    });
}

ParsedStep gltf_action(const std::string& path) {
    return mesh_step("--gltf", path, MeshFormat::glb);
}

ParsedStep obj_action(const std::string& path) { return mesh_step("--obj", path, MeshFormat::obj); }

}  // namespace hxr4c

#include "cli/file_actions.h"

#include "app/commands/model_3d.h"
#include "app/state_file.h"

namespace hxr4c {

namespace {

// The step of a command that saves or reads the file `path`: a path is needed, and a file the
// command could not save or read ends the tool.
template <typename Command>
ParsedStep file_step(const char* action, const std::string& path, Command command) {
    if (path.empty()) {
        return std::string(action) + ": expected a file path";
    }
    return Step([path, command](Session& session) {
        command(session, path);
        return after_file_command(session);
    });
}

ParsedStep mesh_step(const char* action, const std::string& path, MeshFormat format) {
    return file_step(action, path, [format](Session& session, const std::string& file) {
        save_3d_model(session.calculator, session.platform, file, format);
    });
}

}  // namespace

ParsedStep state_action(const std::string& path) {
    return Step([path](Session& session) {
        const Calculator& calculator = session.calculator;
        return write_output(session, path, state_text(calculator.state(), calculator.kite().mark),
                            "the state");
    });
}

// A file refused ends the tool, as one that cannot be read: the message has said why.
ParsedStep restore_action(const std::string& path) {
    if (path.empty()) {
        return std::string("--restore: expected a file path");
    }
    return Step([path](Session& session) {
        const bool restored = session.calculator.restore_file(path);
        const Status failed = after_file_command(session);
        return restored ? failed : Status(1);
    });
}

ParsedStep export_action(const std::string& path) {
    return file_step("--export", path, [](Session& session, const std::string& file) {
        session.calculator.export_file(chosen_file(file));
    });
}

ParsedStep import_action(const std::string& path) {
    return file_step("--import", path, [](Session& session, const std::string& file) {
        session.calculator.import_file(chosen_file(file));
    });
}

// A kite without a 3D model gets its message and the tool goes on, as after any message.
ParsedStep vrml_action(const std::string& path) {
    return file_step("--vrml", path, [](Session& session, const std::string& file) {
        save_vrml_world(session.calculator, session.platform, file);
    });
}

ParsedStep gltf_action(const std::string& path) {
    return mesh_step("--gltf", path, MeshFormat::glb);
}

ParsedStep obj_action(const std::string& path) { return mesh_step("--obj", path, MeshFormat::obj); }

}  // namespace hxr4c

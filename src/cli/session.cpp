#include "cli/session.h"

namespace hxr4c {

Status write_output(Session& session, const std::string& path, const std::string& text,
                    const char* what) {
    if (path == "-") {
        session.out << text << std::flush;
        return std::nullopt;
    }
    if (const FileError error = session.platform.save_file(path, text)) {
        session.err << "hxr4c: cannot write " << what << ": " << *error << '\n';
        return 1;
    }
    return std::nullopt;
}

Status after_file_command(Session& session) {
    return session.platform.take_file_failure() ? Status(1) : std::nullopt;
}

}  // namespace hxr4c

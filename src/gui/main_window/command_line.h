#pragma once
// The window's command line: `hxr4c-calculator [FILE]`, with --help and --version answered as
// hxr4c answers them. It is read twice: once before Qt starts, so that --help, --version and a
// wrong long option need no display, and once more after Qt has taken out its own options
// (-style, -platform, ...), which leaves FILE.

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace hxr4c {

struct WindowCommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> file;  // a dimension file to import once the window is up
    // --render-3d PATH: a picture of the kite's front in 3D is written there instead of opening
    // the window, `render_size` pixels large (--size WxH).
    std::optional<std::string> render_3d;
    int render_width = 800;
    int render_height = 600;
};

enum class QtOptions {
    still_in,   // before Qt starts: single-dash words and names are left for the second reading
    taken_out,  // after: anything starting with "-" is a usage error
};

// Parses the arguments after the program's name; a usage error is returned as its one-line
// message.
std::variant<WindowCommandLine, std::string> parse_window_command_line(
    const std::vector<std::string>& args, QtOptions qt_options);

void print_window_usage(std::ostream& out);

// The answer to --help, --version or a usage error, written to `out` or `err`, as the exit
// status; nothing when the window opens.
std::optional<int> answer_without_window(const std::variant<WindowCommandLine, std::string>& parsed,
                                         std::ostream& out, std::ostream& err);

}  // namespace hxr4c

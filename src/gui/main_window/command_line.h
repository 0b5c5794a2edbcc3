#pragma once
// The window's command line: `hxr4c-calculator [FILE]`, with --help and --version answered as
// hxr4c answers them. It is read twice: once before Qt starts, so that --help, --version and a
// wrong long option need no display, and once more after Qt has taken out its own options
// (-style, -platform, ...), which leaves FILE.

#include <optional>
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

std::string window_usage();

// What the program answers without opening a window: --help, --version or a usage error.
struct WindowlessAnswer {
    int status = 0;
    std::string out;  // for stdout
    std::string err;  // for stderr
};

// The answer to --help, --version or a usage error; nothing when the window opens. The texts come
// back as strings rather than written to a stream so that the window's start constructs no C++
// stream, whose locale set-up alone costs half a megabyte of the program's memory.
std::optional<WindowlessAnswer> answer_without_window(
    const std::variant<WindowCommandLine, std::string>& parsed);

}  // namespace hxr4c

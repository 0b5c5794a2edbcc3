#include "gui/main_window/command_line.h"

#include <charconv>

#include "version.h"

namespace hxr4c {

namespace {

// "WxH" in pixels, each from 16 to 8192.
bool parse_size(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto number = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value >= 16 &&
               value <= 8192;
    };
    const std::string_view all(text);
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

}  // namespace

std::variant<WindowCommandLine, std::string> parse_window_command_line(
    const std::vector<std::string>& args, QtOptions qt_options) {
    WindowCommandLine line;
    const bool final_reading = qt_options == QtOptions::taken_out;
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = !options_ended && arg.size() > 1 && arg[0] == '-';
        if (option && (arg == "--render-3d" || arg == "--size")) {
            if (i + 1 >= args.size()) {
                return arg + " needs a value";
            }
            const std::string& value = args[++i];
            if (arg == "--render-3d") {
                line.render_3d = value;
            } else if (!parse_size(value, line.render_width, line.render_height)) {
                return "--size: expected WxH in pixels, such as 800x600, got " + value;
            }
        } else if (option && arg == "--") {
            options_ended = true;
        } else if (option && (arg == "--help" || arg == "-h")) {
            line.help = true;
        } else if (option && arg == "--version") {
            line.version = true;
        } else if (option && (final_reading || arg.rfind("--", 0) == 0)) {
            // Qt takes its options with one dash; a long option of ours would be listed above.
            return "unknown option " + arg;
        } else if (final_reading && !option) {
            // The desktop gives one file (%f); a second one would be silently left unread.
            if (line.file) {
                return "only one FILE can be opened, got " + *line.file + " and " + arg;
            }
            line.file = arg;
        }
    }
    return line;
}

std::string window_usage() {
    return "Usage: hxr4c-calculator [OPTION ...] [FILE]\n"
           "Opens the Kestrin Para Wing (model 4C) calculator's window. Given FILE, a dimension\n"
           "file (*.HXR4C.txt), the window then imports it as File > Import does when FILE is\n"
           "chosen in its dialog: the same messages, and the file's name in the caption.\n\n"
           "Options:\n"
           "  --help      show this text\n"
           "  --version   show the program's version\n"
           "  --render-3d PATH.png\n"
           "              write a picture of the kite (FILE's, or the start-up kite) seen from\n"
           "              the front in the 3D view to PATH.png, and exit without a window\n"
           "  --size WxH  the picture's size in pixels (800x600)\n"
           "  --          every argument after it is a FILE, even one starting with -\n"
           "Qt's own options, such as -style NAME or -platform NAME, are taken with one dash.\n\n"
           "A usage error exits with status 2 before any window opens. A FILE that cannot be\n"
           "read, or that holds errors, is reported in a message box and the window stays open.\n"
           "Otherwise the exit status is 0 once the window is closed.\n";
}

std::optional<WindowlessAnswer> answer_without_window(
    const std::variant<WindowCommandLine, std::string>& parsed) {
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return WindowlessAnswer{2, "",
                                "hxr4c-calculator: " + *error + " (see hxr4c-calculator --help)\n"};
    }
    const WindowCommandLine& line = std::get<WindowCommandLine>(parsed);
    if (line.help) {
        return WindowlessAnswer{0, window_usage(), ""};
    }
    if (line.version) {
        return WindowlessAnswer{0, std::string("hxr4c-calculator ") + kVersionText + "\n", ""};
    }
    return std::nullopt;
}

}  // namespace hxr4c

/*
 * Reads the window program's arguments into help, version and file flags or an error text, prints
 * its usage, and turns a reading into an exit status when no window is needed. With
 * QtOptions::taken_out the reading is final: every option other than ours is an error and every
 * other argument is a FILE. Otherwise only unknown double-dash options are errors, and single-dash
 * options and plain arguments are passed over. answer_without_window then gives 2 for an error, 0
 * for help or version, and nothing when the window should open.
 */
#include "window/qt/command_line.h"

#include "version.h"

namespace hxr4c {

std::variant<WindowCommandLine, std::string> parse_window_command_line(
    const std::vector<std::string>& args, QtOptions qt_options) {
    WindowCommandLine line;
    // Only the final reading collects FILE arguments and refuses single-dash options.
    const bool final_reading = qt_options == QtOptions::taken_out;
    bool options_ended = false;
    for (const std::string& arg : args) {
        // A lone "-" is too short to be an option, so it counts as a FILE; after "--" nothing is
        // an option.
        const bool option = !options_ended && arg.size() > 1 && arg[0] == '-';
        // The first "--" is consumed and is not a FILE; a second "--" after it is one.
        if (option && arg == "--") {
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
    // With no arguments this is an empty line: no flags and no file.
    return line;
}

void print_window_usage(std::ostream& out) {
    out << "Usage: hxr4c-calculator [OPTION ...] [FILE]\n"
           "Opens the Kestrin Para Wing (model 4C) calculator's window. Given FILE, a dimension\n"
           "file (*.HXR4C.txt), the window then imports it as File > Import does when FILE is\n"
           "chosen in its dialog: the same messages, and the file's name in the caption.\n\n"
           "Options:\n"
           "  --help      show this text\n"
           "  --version   show the program's version\n"
           "  --          every argument after it is a FILE, even one starting with -\n"
           "Qt's own options, such as -style NAME or -platform NAME, are taken with one dash.\n\n"
           "A usage error exits with status 2 before any window opens. A FILE that cannot be\n"
           "read, or that holds errors, is reported in a message box and the window stays open.\n"
           "Otherwise the exit status is 0 once the window is closed.\n";
}

// The checks run in order: an error beats help, and help beats version, so "--help --version"
// prints only the usage.
std::optional<int> answer_without_window(const std::variant<WindowCommandLine, std::string>& parsed,
                                         std::ostream& out, std::ostream& err) {
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        err << "hxr4c-calculator: " << *error << " (see hxr4c-calculator --help)\n";
        // Status 2 is the usage error that the help text promises before any window opens.
        return 2;
    }
    const WindowCommandLine& line = std::get<WindowCommandLine>(parsed);
    if (line.help) {
        print_window_usage(out);
        return 0;
    }
    if (line.version) {
        out << "hxr4c-calculator " << kVersionText << '\n';
        return 0;
    }
    // Nothing here tells the caller to go on and open the window.
    return std::nullopt;
}

}  // namespace hxr4c

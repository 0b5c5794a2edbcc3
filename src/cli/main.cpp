// hxr4c: the calculator without its window, driven by actions on the command line.

#include <exception>
#include <iostream>

#include "app/calculator.h"
#include "cli/command_line.h"
#include "cli/session.h"
#include "platform/batch/batch_platform.h"
#include "version.h"

namespace {

using namespace hxr4c;

std::string program_folder(const char* argv0) {
    const std::string path = argv0 != nullptr ? argv0 : "";
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parse_command_line(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "hxr4c: " << *error << " (see hxr4c --help)\n";
        return 2;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help) {
        BatchPlatform platform(std::cerr);
        print_usage(std::cout, [&platform](const char* context, const char* english) {
            return platform.translate(context, english);
        });
        return 0;
    }
    if (line.version) {
        std::cout << "hxr4c " << kVersionText << '\n';
        return 0;
    }

    BatchPlatform platform(std::cerr);
    const char mark = line.decimal_mark != 0 ? line.decimal_mark : machine_decimal_mark();
    Calculator calculator(platform, DecimalMark(mark),
                          program_folder(argc > 0 ? argv[0] : nullptr));
    calculator.start();
    Session session{calculator,   platform,     std::cout,   std::cerr,
                    std::nullopt, std::nullopt, std::nullopt};
    for (const Step& step : line.steps) {
        if (const Status status = step(session)) {
            return *status;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (...) {
        // No exception is meant to get this far: one that does is a bug, and ends the tool as an
        // escaping exception would, with the C++ runtime's message on stderr.
        std::terminate();
    }
}

// hxr4c: the calculator without its window, driven by actions on the command line.

#include <clocale>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/bridle_counts.h"
#include "app/calculator.h"
#include "app/commands/model_3d.h"
#include "app/commands/workshop_files.h"
#include "app/explore/sweep.h"
#include "app/explore/trim_ladder.h"
#include "app/typing.h"
#include "cli/actions.h"
#include "cli/measured_check.h"
#include "cli/state_json.h"
#include "platform/batch/batch_platform.h"
#include "version.h"

namespace {

using namespace hxr4c;

// The decimal mark of the user's locale, as the window would find it.
char locale_decimal_mark() {
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conv = std::localeconv();
    const char mark =
        conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] == ',' ? ','
                                                                                           : '.';
    std::setlocale(LC_NUMERIC, "C");
    return mark;
}

std::string program_folder(const char* argv0) {
    const std::string path = argv0 != nullptr ? argv0 : "";
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

class Runner {
public:
    Runner(Calculator& calculator, BatchPlatform& platform, std::ostream& err)
        : calc_(calculator), platform_(platform), err_(err) {}

    // Returns the exit status when an action must end the tool, else -1.
    int run(const Action& action) { return std::visit(*this, action); }

    int operator()(const ClickAction& click) {
        bool done = true;
        switch (click.target) {
            case ClickAction::Target::plot: calc_.plot_Click(); break;
            case ClickAction::Target::option: done = calc_.click_option(click.option); break;
            case ClickAction::Target::check: done = calc_.click(click.check); break;
        }
        if (!done) {
            unreachable("--click", click.name);
        }
        return -1;
    }

    int operator()(const SetAction& set) {
        if (!calc_.paste(set.field, set.text)) {
            unreachable("--set", set.name);
            return -1;
        }
        calc_.leave(set.field);
        return -1;
    }

    int operator()(const TypeAction& type) {
        if (!type_keys(calc_, type.field, type.keys)) {
            unreachable("--type", type.name);
        }
        return -1;
    }

    int operator()(const BridlesAction& bridles) {
        const BridleCountTexts open = bridle_counts_on_open(calc_.kite().model);
        calc_.bridle_counts_ok(bridles.C_bridles.empty() ? open.C_bridles : bridles.C_bridles,
                               bridles.B_bridles.empty() ? open.B_bridles : bridles.B_bridles);
        return -1;
    }

    int operator()(const StateAction& state) {
        const std::string json = form_state_json(calc_.kite().form).dump(1, ' ', false) + "\n";
        return write_output(state.path, json, "the state");
    }

    // Each runs as if its path had been chosen in the file dialog; a file that cannot be written
    // or read ends the tool after the command's message.
    int operator()(const ExportAction& action) {
        platform_.set_next_file(action.path);
        calc_.export_Click();
        return platform_.take_file_failure() ? 1 : -1;
    }

    int operator()(const ImportAction& action) {
        platform_.set_next_file(action.path);
        calc_.import_Click();
        return platform_.take_file_failure() ? 1 : -1;
    }

    // A kite without a 3D model gets its message and the tool goes on, as after any message.
    int operator()(const VrmlAction& action) {
        save_vrml_world(calc_, platform_, action.path);
        return platform_.take_file_failure() ? 1 : -1;
    }

    int operator()(const MeshAction& action) {
        save_3d_model(calc_, platform_, action.path, action.format);
        return platform_.take_file_failure() ? 1 : -1;
    }

    int operator()(const UndoAction& action) {
        if (!(action.redo ? calc_.redo() : calc_.undo())) {
            err_ << "hxr4c: "
                 << (action.redo ? "--redo: nothing to redo" : "--undo: nothing to undo")
                 << "; nothing changed\n";
        }
        return -1;
    }

    // A sweep that cannot run (an input this kite does not take now) ends the tool.
    int operator()(const SweepAction& action) {
        auto table = run_sweep(calc_, action.input, {action.from, action.to, action.step});
        if (const auto* error = std::get_if<std::string>(&table)) {
            err_ << "hxr4c: --sweep: " << *error << '\n';
            return 1;
        }
        sweep_ = std::get<SweepTable>(std::move(table));
        return -1;
    }

    int operator()(const TrimAction& action) {
        auto table = trim_ladder(calc_, {*trim_lines(action.lines), action.knots, action.step});
        if (const auto* error = std::get_if<std::string>(&table)) {
            err_ << "hxr4c: --trim: " << *error << '\n';
            return 1;
        }
        sweep_ = std::get<SweepTable>(std::move(table));
        return -1;
    }

    int operator()(const CsvAction& action) {
        if (!sweep_) {
            err_ << "hxr4c: --csv: no sweep or trim ladder before it\n";
            return 1;
        }
        return write_output(action.path, sweep_csv(*sweep_), "the table");
    }

    int operator()(const SurfaceAction& action) {
        return calc_.size_for_surface(action.surface) ? -1 : 1;
    }

    int operator()(const PlotAction& action) {
        const PictureFormat format = action.svg ? PictureFormat::svg : PictureFormat::png;
        return save_profile_picture(calc_, platform_, action.path, format) ? -1 : 1;
    }

    int operator()(const CuttingListAction& action) {
        return save_cutting_list(calc_, platform_, action.path, platform_.workshop_settings()) ? -1
                                                                                               : 1;
    }

    int operator()(const LineEndsAction& action) {
        std::string text;
        if (const FileError error = platform_.read_file(action.path, text)) {
            err_ << "hxr4c: cannot read the line ends: " << *error << '\n';
            return 1;
        }
        auto parsed = parse_workshop_settings(text);
        if (const auto* problem = std::get_if<std::string>(&parsed)) {
            err_ << "hxr4c: " << action.path << ", " << *problem << '\n';
            return 1;
        }
        platform_.set_workshop_settings(std::get<WorkshopSettings>(std::move(parsed)));
        return -1;
    }

    int operator()(const MeasuredAction& action) {
        return run_measured_check(calc_, platform_, platform_.workshop_settings(), action.path,
                                  std::cout, err_);
    }

private:
    // Writes `text` to `path`, "-" for standard output; a failure ends the tool.
    int write_output(const std::string& path, const std::string& text, const char* what) {
        if (path == "-") {
            std::cout << text << std::flush;
            return -1;
        }
        if (const FileError error = platform_.save_file(path, text)) {
            err_ << "hxr4c: cannot write " << what << ": " << *error << '\n';
            return 1;
        }
        return -1;
    }

    void unreachable(const char* action, const std::string& name) {
        err_ << "hxr4c: " << action << ' ' << name
             << ": the control is disabled or hidden; nothing changed\n";
    }

    Calculator& calc_;
    BatchPlatform& platform_;
    std::ostream& err_;
    std::optional<SweepTable> sweep_;
};

int run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parse_command_line(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "hxr4c: " << *error << " (see hxr4c --help)\n";
        return 2;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help) {
        print_usage(std::cout);
        return 0;
    }
    if (line.version) {
        std::cout << "hxr4c " << kVersionText << '\n';
        return 0;
    }

    BatchPlatform platform(std::cerr);
    const char mark = line.decimal_mark != 0 ? line.decimal_mark : locale_decimal_mark();
    Calculator calculator(platform, DecimalMark(mark),
                          program_folder(argc > 0 ? argv[0] : nullptr));
    calculator.start();
    Runner runner(calculator, platform, std::cerr);
    for (const Action& action : line.actions) {
        if (const int status = runner.run(action); status >= 0) {
            return status;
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

#include "cli/measured_check.h"

#include "app/explore/measured_lines.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

std::optional<int> run_measured_check(Calculator& calculator, Platform& platform,
                                      const WorkshopSettings& settings, const std::string& path,
                                      std::ostream& out, std::ostream& err) {
    std::string text;
    if (const FileError error = platform.read_file(path, text)) {
        err << "hxr4c: cannot read the measured lines: " << *error << '\n';
        return 1;
    }
    const char mark = calculator.kite().mark.symbol();
    const auto texts = read_measured_csv(text, mark);
    if (const auto* problem = std::get_if<std::string>(&texts)) {
        err << "hxr4c: " << path << ", " << *problem << '\n';
        return 1;
    }
    try {
        const auto lengths = measured_lengths(design_lines(calculator, settings),
                                              std::get<MeasuredTexts>(texts), mark);
        if (const auto* problem = std::get_if<std::string>(&lengths)) {
            err << "hxr4c: " << path << ", " << *problem << '\n';
            return 1;
        }
        const MeasuredCheck check = check_measured_lines(
            calculator, settings, std::get<std::map<std::string, double>>(lengths));
        for (const MeasuredLine& line : check.lines) {
            if (line.flagged) {
                out << line.name << '\t' << line.design << '\t' << line.measured << '\t'
                    << line.difference << '\n';
            }
        }
        out << std::flush;
        calculator.take_over(check.measured_state);
    } catch (const RunFailure&) {
        // Cascade bridling without a solved profile: no secondary length to measure against.
        err << "hxr4c: --measured: the profiles of this kite could not be solved, so its lines' "
               "lengths are not known\n";
        return 1;
    }
    return std::nullopt;
}

}  // namespace hxr4c

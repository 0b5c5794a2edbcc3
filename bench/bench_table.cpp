// Prints one Markdown table from Google Benchmark JSON reports (the medians of repeated runs):
// each figure of the calculator beside its baseline from the same run, their ratio and the ratio
// we hold it to. The start-up is wall-clock time from outside the process; the rest is the CPU
// time of the work, which the other builds on a shared machine disturb far less.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Figure {
    std::string what;
    std::string ours;      // a benchmark's run name, or its start
    std::string baseline;  // the same for its baseline
    std::string counter;   // empty: the benchmark's own time; "_ms" or "_KiB" at its end: a counter
    double target;         // the ratio we hold it to
    std::string baseline_counter = {};  // the baseline's counter, where it is not `counter`
};

const std::vector<Figure> kFigures = {
    // A calculator opened for one number should open as fast as anything on the desktop: as a
    // bare window of the same widgets showing the same texts, warm and cold (every file read from
    // disk again). Both programs run in turns in one benchmark.
    {"start-up to the first painted window", "BM_StartUpToFirstPaint/pair",
     "BM_StartUpToFirstPaint/pair", "calculator_ms", 1.1, "bare_window_ms"},
    {"peak resident memory at the first paint", "BM_StartUpToFirstPaint/pair",
     "BM_StartUpToFirstPaint/pair", "calculator_peak_KiB", 1.1, "bare_window_peak_KiB"},
    {"cold start-up to the first painted window", "BM_ColdStartUpToFirstPaint/pair",
     "BM_ColdStartUpToFirstPaint/pair", "calculator_ms", 1.1, "bare_window_ms"},
    {"start-up to the first painted window under Xvfb", "BM_StartUpToFirstPaintXvfb/pair",
     "BM_StartUpToFirstPaintXvfb/pair", "calculator_ms", 1.1, "bare_window_ms"},
    {"peak resident memory at the first paint under Xvfb", "BM_StartUpToFirstPaintXvfb/pair",
     "BM_StartUpToFirstPaintXvfb/pair", "calculator_peak_KiB", 1.1, "bare_window_peak_KiB"},
    {"cold start-up to the first painted window under Xvfb", "BM_ColdStartUpToFirstPaintXvfb/pair",
     "BM_ColdStartUpToFirstPaintXvfb/pair", "calculator_ms", 1.1, "bare_window_ms"},
    {"keystroke in a bridle field to the painted drawing", "BM_KeystrokeToPixels",
     "BM_BarePainterLines", "", 3},
    {"keystroke with the session kept, against without", "BM_KeystrokeSession/kept:1",
     "BM_KeystrokeSession/kept:0", "", 1.1},
    {"the solver's half of plot_Click", "BM_SolverPhases", "BM_CircleIntersectionLoop", "", 3},
    // The same solver compiled to WebAssembly, as the page runs it, under node.
    {"the solver in WebAssembly under node, against the native solver", "BM_SolverWasm",
     "BM_SolverNative", "", 2},
    {"dimension file export", "BM_Export", "BM_FileNumbersToChars", "", 3},
    {"dimension file import", "BM_Import", "BM_FileNumbersFromChars", "", 3},
    {"3D world, standard bridling", "BM_VrmlWorld/standard", "BM_WorldNumbersToChars/standard", "",
     3},
    {"3D world, cascade bridling", "BM_VrmlWorld/cascade", "BM_WorldNumbersToChars/cascade", "", 3},
    // The canopy pattern beside the 3D world of the same kite: the flat of the same pieces. The
    // tiled PDF paints some sixty pages, so it is held to what a builder waits for a save.
    {"canopy pattern, built, against the 3D world", "BM_Pattern", "BM_World", "", 1},
    {"canopy pattern as DXF, against the 3D world", "BM_PatternDxf", "BM_World", "", 1},
    {"canopy pattern as SVG, against the 3D world", "BM_PatternSvg", "BM_World", "", 1},
    {"canopy pattern as tiled A4 PDF, against the 3D world", "BM_PatternPdfA4", "BM_World", "",
     150},
    {"canopy pattern as one-sheet PDF, against the 3D world", "BM_PatternPdfSheet", "BM_World", "",
     30},
    // Every turn and order of the three pieces tried on the roll, each a bottom-left fill.
    {"fabric layout on a 150 cm roll, against the 3D world", "BM_FabricLayout", "BM_World", "",
     100},
};

// Figures held to a time of their own rather than to a baseline: what a user waits for.
struct Limit {
    std::string what;
    std::string ours;
    double limit_us;
};

const std::vector<Limit> kLimits = {
    {"first opening of the Explore window (loads its module)", "BM_FirstOpening/explore", 150e3},
    {"first opening of the 3D view (loads its module)", "BM_FirstOpening/view_3d", 150e3},
    {"first opening of the Explore window under Xvfb", "BM_FirstOpeningXvfb/explore", 150e3},
    {"first opening of the 3D view under Xvfb", "BM_FirstOpeningXvfb/view_3d", 150e3},
    {"fabric layout of the start-up kite on a 150 cm roll", "BM_FabricLayout", 1e6},
};

struct Median {
    double value = 0;
    std::string unit;
};

double microseconds(double time, const std::string& unit) {
    static const std::map<std::string, double> per_unit = {
        {"ns", 1e-3}, {"us", 1}, {"ms", 1e3}, {"s", 1e6}};
    return time * per_unit.at(unit);
}

// The median of the named run (or of the single run when a benchmark was not repeated).
std::optional<Median> median(const std::vector<json>& runs, const std::string& name,
                             const std::string& counter) {
    std::optional<Median> found;
    for (const json& run : runs) {
        const std::string run_name = run.value("run_name", run.value("name", ""));
        if (!run_name.starts_with(name) ||
            (run_name.size() > name.size() && run_name[name.size()] != '/')) {
            continue;
        }
        const bool is_median = run.value("aggregate_name", "") == "median";
        if (run.value("run_type", "") == "aggregate" && !is_median) {
            continue;
        }
        Median m;
        if (counter.empty()) {
            const bool from_outside = run_name.ends_with("/manual_time");
            m.value = microseconds(run.at(from_outside ? "real_time" : "cpu_time").get<double>(),
                                   run.at("time_unit").get<std::string>());
            m.unit = "µs";
        } else if (counter.ends_with("_ms")) {
            m.value = run.at(counter).get<double>() * 1e3;
            m.unit = "µs";
        } else {
            m.value = run.at(counter).get<double>();
            m.unit = "KiB";
        }
        if (is_median || !found) {
            found = m;
        }
    }
    return found;
}

std::string shown(const Median& m) {
    char text[64];
    if (m.unit == "µs" && m.value >= 10000) {
        std::snprintf(text, sizeof text, "%.1f ms", m.value / 1000);
    } else if (m.unit == "µs" && m.value >= 1000) {
        std::snprintf(text, sizeof text, "%.2f ms", m.value / 1000);
    } else if (m.unit == "µs") {
        std::snprintf(text, sizeof text, "%.3g µs", m.value);
    } else {
        std::snprintf(text, sizeof text, "%.1f MiB", m.value / 1024);
    }
    return text;
}

int print_table(int argc, char** argv) {
    std::vector<json> runs;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i]);
        try {
            const json report = json::parse(file);
            for (const json& run : report.at("benchmarks")) {
                runs.push_back(run);
            }
        } catch (const json::exception& error) {
            std::cerr << argv[i] << ": " << error.what() << "\n";
            return 1;
        }
    }
    std::cout << "| figure | ours | baseline | ratio | held to |\n|---|---:|---:|---:|---:|\n";
    bool all_held = true;
    for (const Figure& figure : kFigures) {
        const auto ours = median(runs, figure.ours, figure.counter);
        const auto base =
            median(runs, figure.baseline,
                   figure.baseline_counter.empty() ? figure.counter : figure.baseline_counter);
        if (!ours || !base) {
            std::cout << "| " << figure.what << " | not measured | | | |\n";
            all_held = false;
            continue;
        }
        const double ratio = ours->value / base->value;
        char cells[64];
        std::snprintf(cells, sizeof cells, "%.2f× | %.2f×", ratio, figure.target);
        std::cout << "| " << figure.what << " | " << shown(*ours) << " | " << shown(*base) << " | "
                  << cells << (ratio <= figure.target ? "" : " (not held)") << " |\n";
        all_held = all_held && ratio <= figure.target;
    }
    for (const Limit& limit : kLimits) {
        const auto ours = median(runs, limit.ours, "");
        if (!ours) {
            std::cout << "| " << limit.what << " | not measured | | | |\n";
            all_held = false;
            continue;
        }
        const Median base{limit.limit_us, "µs"};
        const double ratio = ours->value / base.value;
        char cells[64];
        std::snprintf(cells, sizeof cells, "%.2f× | 1.00×", ratio);
        std::cout << "| " << limit.what << " | " << shown(*ours) << " | " << shown(base)
                  << " (limit) | " << cells << (ratio <= 1 ? "" : " (not held)") << " |\n";
        all_held = all_held && ratio <= 1;
    }
    std::cout << (all_held ? "\nEvery ratio is held.\n" : "\nSome ratios are not held.\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return print_table(argc, argv);
    } catch (...) {
        std::fputs("bench_table: could not print the table\n", stderr);
        return 1;
    }
}

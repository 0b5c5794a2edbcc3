// Start-up of the calculator's window against a bare window of as many widgets of the same
// kinds showing the same texts, opened at the calculator's size (what both paint and keep grows
// with the window's area), the two programs run in turns: each run is a whole process, from its
// launch to its main window's first paint (the preloaded probe ends it there), with its peak
// resident memory. On the offscreen platform, and when HXR4C_BENCH_DISPLAY names an X display (a
// virtual one, Xvfb), on it too: there the first paint follows the window's mapping.
//
// Warm runs find every library in the page cache, as every start after the first of the day does.
// Cold runs first evict from it (vmtouch -e) every file either program maps, the modules beside
// the calculator and the probe, so that both read them from disk as the first start of the day
// does. The first opening of a window built as a module (Explore, the 3D view) is timed inside
// the process by the probe, from the menu action to that window's first paint.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    long peak_kib = 0;
    bool ok = false;
};

// Where the window opens: a Qt platform and, for X, the display.
struct Screen {
    std::string platform;
    std::string display;
};

// Runs `argv` with `env` (nullptr: this process's) to its end; whether it ended well.
bool run_to_end(const std::vector<std::string>& args, char** env, rusage* usage = nullptr) {
    std::vector<std::string> texts = args;
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(),
                     env != nullptr ? env : environ) != 0) {
        return false;
    }
    int status = 0;
    rusage ignored{};
    if (wait4(pid, &status, 0, usage != nullptr ? usage : &ignored) != pid) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The files a cold start reads, gathered once: what either program maps at its first paint, and
// the window modules beside the calculator.
std::vector<std::string>& cold_files() {
    static std::vector<std::string> files;
    return files;
}

// A program and its arguments.
using Command = std::vector<std::string>;

Run run_to_first_paint(const Command& command, const Screen& screen,
                       const std::vector<std::string>& probe_env = {}) {
    std::vector<std::string> env_texts = {"QT_QPA_PLATFORM=" + screen.platform,
                                          std::string("LD_PRELOAD=") + HXR4C_PROBE, "LC_ALL=C"};
    env_texts.insert(env_texts.end(), probe_env.begin(), probe_env.end());
    if (!screen.display.empty()) {
        env_texts.push_back("DISPLAY=" + screen.display);
    }
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("LD_PRELOAD=") &&
            !entry.starts_with("LC_ALL=") && !entry.starts_with("DISPLAY=") &&
            !entry.starts_with("HXR4C_PROBE")) {
            env_texts.push_back(entry);
        }
    }
    std::vector<char*> env;
    env.reserve(env_texts.size() + 1);
    for (std::string& text : env_texts) {
        env.push_back(text.data());
    }
    env.push_back(nullptr);

    Run run;
    rusage usage{};
    const auto start = std::chrono::steady_clock::now();
    run.ok = run_to_end(command, env.data(), &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_kib = usage.ru_maxrss;
    return run;
}

// A file of this process's own in the temporary folder.
std::string temporary_file(const std::string& stem) {
    return (std::filesystem::temp_directory_path() / (stem + std::to_string(getpid()))).string();
}

// The calculator's window size at its first paint on `screen`, as WIDTHxHEIGHT; empty if it did
// not paint.
std::string calculator_window_size(const Screen& screen) {
    const std::string report = temporary_file("hxr4c_size_");
    std::string size;
    if (run_to_first_paint({HXR4C_CALCULATOR}, screen, {"HXR4C_PROBE_SIZE=" + report}).ok) {
        std::ifstream(report) >> size;
    }
    std::filesystem::remove(report);
    return size;
}

// Everything `command` maps by its first paint, added to the files a cold start evicts.
bool gather_mapped_files(const Command& command, const Screen& screen) {
    const std::string list = temporary_file("hxr4c_maps_");
    const bool ok = run_to_first_paint(command, screen, {"HXR4C_PROBE_MAPS=" + list}).ok;
    std::set<std::string> files(cold_files().begin(), cold_files().end());
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (std::filesystem::is_regular_file(line)) {
            files.insert(line);
        }
    }
    std::filesystem::remove(list);
    cold_files().assign(files.begin(), files.end());
    return ok && !cold_files().empty();
}

void add_modules_beside(const char* program) {
    const auto folder = std::filesystem::path(program).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".so") {
            cold_files().push_back(entry.path().string());
        }
    }
}

// Drops every file a start reads from the page cache.
bool evict_cold_files() {
    std::vector<std::string> args = {"vmtouch", "-q", "-e"};
    args.insert(args.end(), cold_files().begin(), cold_files().end());
    return run_to_end(args, nullptr);
}

enum class Cache { warm, cold };

// One pass of both programs, the calculator and the bare window, in turns: which starts first
// alternates from one iteration to the next, so that both meet the same machine. A shared machine
// changes speed by a tenth or more over a few seconds; two programs measured one after the other
// would each carry a different share of that. The iteration's time is the calculator's; the
// counters hold both programs' mean times and peak memory.
void BM_StartUpToFirstPaint(benchmark::State& state, const Command& calculator, const Command& bare,
                            const Screen& screen, Cache cache) {
    double seconds[2] = {0, 0};
    long peak[2] = {0, 0};
    bool calculator_first = true;
    for (auto _ : state) {
        double calculator_seconds = 0;
        for (const int which : calculator_first ? std::array{0, 1} : std::array{1, 0}) {
            if (cache == Cache::cold && !evict_cold_files()) {
                state.SkipWithError("vmtouch -e failed (scripts/setup installs vmtouch)");
                return;
            }
            const Run run = run_to_first_paint(which == 0 ? calculator : bare, screen);
            if (!run.ok) {
                state.SkipWithError("a program did not paint its window and end");
                return;
            }
            seconds[which] += run.seconds;
            peak[which] = std::max(peak[which], run.peak_kib);
            if (which == 0) {
                calculator_seconds = run.seconds;
            }
        }
        state.SetIterationTime(calculator_seconds);
        calculator_first = !calculator_first;
    }
    using benchmark::Counter;
    state.counters["calculator_ms"] = Counter(seconds[0] * 1e3, Counter::kAvgIterations);
    state.counters["bare_window_ms"] = Counter(seconds[1] * 1e3, Counter::kAvgIterations);
    state.counters["calculator_peak_KiB"] = static_cast<double>(peak[0]);
    state.counters["bare_window_peak_KiB"] = static_cast<double>(peak[1]);
}

// The first opening of the window of the menu action `action`, warm: from the action to the
// window's first paint, as the probe times it inside the calculator.
void BM_FirstOpening(benchmark::State& state, const char* action, const Screen& screen) {
    const std::string report = temporary_file("hxr4c_open_");
    for (auto _ : state) {
        std::filesystem::remove(report);
        const Run run = run_to_first_paint(
            {HXR4C_CALCULATOR}, screen,
            {std::string("HXR4C_PROBE_OPEN=") + action, "HXR4C_PROBE_REPORT=" + report});
        double seconds = 0;
        std::ifstream in(report);
        if (!run.ok || !(in >> seconds)) {
            state.SkipWithError("the window did not open and paint");
            return;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove(report);
}

void add(const std::string& name, const Command& calculator, const Command& bare,
         const Screen& screen, Cache cache) {
    // A warm start takes a few tens of milliseconds and varies by a tenth from one to the next on
    // a shared machine: ten pairs make each repetition's means. A cold start reads the disk for a
    // tenth of a second or more and varies less.
    benchmark::RegisterBenchmark(name.c_str(), BM_StartUpToFirstPaint, calculator, bare, screen,
                                 cache)
        ->UseManualTime()
        ->Iterations(cache == Cache::warm ? 10 : 3)
        ->Unit(benchmark::kMillisecond);
}

void add_opening(const std::string& name, const char* action, const Screen& screen) {
    benchmark::RegisterBenchmark(name.c_str(), BM_FirstOpening, action, screen)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

// Both programs, warm and cold, and the first openings, on one screen; the bare window opens at
// the calculator's size there. Their files join those a cold start evicts.
bool add_screen(const std::string& suffix, const Screen& screen) {
    const Command calculator{HXR4C_CALCULATOR};
    const std::string size = calculator_window_size(screen);
    const Command bare{HXR4C_BARE_WINDOW, "--size", size};
    if (size.empty() || !gather_mapped_files(calculator, screen) ||
        !gather_mapped_files(bare, screen)) {
        return false;
    }
    add("BM_StartUpToFirstPaint" + suffix + "/pair", calculator, bare, screen, Cache::warm);
    add("BM_ColdStartUpToFirstPaint" + suffix + "/pair", calculator, bare, screen, Cache::cold);
    add_opening("BM_FirstOpening" + suffix + "/explore", "explore", screen);
    add_opening("BM_FirstOpening" + suffix + "/view_3d", "view_3d", screen);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bool started = add_screen("", {"offscreen", ""});
    if (const char* display = std::getenv("HXR4C_BENCH_DISPLAY")) {
        started = add_screen("Xvfb", {"xcb", display}) && started;
    }
    if (!started) {
        std::fprintf(stderr, "the programs did not start to their first paint\n");
        return 1;
    }
    add_modules_beside(HXR4C_CALCULATOR);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

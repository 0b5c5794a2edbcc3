// Start-up of the calculator's window against a bare window of as many widgets of the same
// kinds: each run is a whole process, from its launch to its main window's first paint (the
// preloaded probe ends it there), with its peak resident memory. On the offscreen platform, and
// when HXR4C_BENCH_DISPLAY names an X display (a virtual one, Xvfb), on it too: there the first
// paint follows the window's mapping.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

Run run_to_first_paint(const char* program, const Screen& screen) {
    std::vector<std::string> env_texts = {"QT_QPA_PLATFORM=" + screen.platform,
                                          std::string("LD_PRELOAD=") + HXR4C_PROBE, "LC_ALL=C"};
    if (!screen.display.empty()) {
        env_texts.push_back("DISPLAY=" + screen.display);
    }
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("LD_PRELOAD=") &&
            !entry.starts_with("LC_ALL=") && !entry.starts_with("DISPLAY=")) {
            env_texts.push_back(entry);
        }
    }
    std::vector<char*> env;
    env.reserve(env_texts.size() + 1);
    for (std::string& text : env_texts) {
        env.push_back(text.data());
    }
    env.push_back(nullptr);
    std::string name(program);
    char* argv[] = {name.data(), nullptr};

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, env.data()) != 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_kib = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_StartUpToFirstPaint(benchmark::State& state, const char* program, const Screen& screen) {
    long peak = 0;
    for (auto _ : state) {
        const Run run = run_to_first_paint(program, screen);
        if (!run.ok) {
            state.SkipWithError("the program did not paint its window and end");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peak_kib);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

void add(const std::string& name, const char* program, const Screen& screen) {
    benchmark::RegisterBenchmark(name.c_str(), BM_StartUpToFirstPaint, program, screen)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Screen offscreen{"offscreen", ""};
    add("BM_StartUpToFirstPaint/calculator", HXR4C_CALCULATOR, offscreen);
    add("BM_StartUpToFirstPaint/bare_window", HXR4C_BARE_WINDOW, offscreen);
    if (const char* display = std::getenv("HXR4C_BENCH_DISPLAY")) {
        const Screen x{"xcb", display};
        add("BM_StartUpToFirstPaintXvfb/calculator", HXR4C_CALCULATOR, x);
        add("BM_StartUpToFirstPaintXvfb/bare_window", HXR4C_BARE_WINDOW, x);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

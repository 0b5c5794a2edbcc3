// Start-up of the calculator's window against a bare window of as many widgets of the same
// kinds: each run is a whole process on the offscreen platform, from its launch to its main
// window's first paint (the preloaded probe ends it there), with its peak resident memory.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    long peak_kib = 0;
    bool ok = false;
};

Run run_to_first_paint(const char* program) {
    std::vector<std::string> env_texts = {"QT_QPA_PLATFORM=offscreen",
                                          std::string("LD_PRELOAD=") + HXR4C_PROBE, "LC_ALL=C"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (!entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("LD_PRELOAD=") &&
            !entry.starts_with("LC_ALL=")) {
            env_texts.push_back(entry);
        }
    }
    std::vector<char*> env;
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

void BM_StartUpToFirstPaint(benchmark::State& state, const char* program) {
    long peak = 0;
    for (auto _ : state) {
        const Run run = run_to_first_paint(program);
        if (!run.ok) {
            state.SkipWithError("the program did not paint its window and end");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peak_kib);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, calculator, HXR4C_CALCULATOR)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, bare_window, HXR4C_BARE_WINDOW)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

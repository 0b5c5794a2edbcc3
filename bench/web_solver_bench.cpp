// The solver in WebAssembly under node against the native solver: the same timed loop of the
// solver's phases (bench/web/solver_timer.cpp) built both ways, each run in a process of its own,
// the time of one run of the phases as each reports it. Node's start and the compile of the
// WebAssembly module lie outside the loop, as they lie outside a page's keystroke.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kRuns = 20000;

// The nanoseconds of one run that `command` prints; nothing when it fails.
double timed_run(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen((command + " " + std::to_string(kRuns)).c_str(), "r"), pclose);
    double ns = -1;
    if (!pipe || std::fscanf(pipe.get(), "%lf", &ns) != 1) {
        return -1;
    }
    return ns;
}

void run_timer(benchmark::State& state, const std::string& program, const std::string& command) {
    if (!std::filesystem::exists(program)) {
        state.SkipWithError((program + " is missing (scripts/web builds it)").c_str());
        return;
    }
    for (auto _ : state) {
        const double ns = timed_run(command);
        if (ns <= 0) {
            state.SkipWithError((command + " failed").c_str());
            return;
        }
        state.SetIterationTime(ns * 1e-9);
    }
}

void BM_SolverNative(benchmark::State& state) {
    run_timer(state, HXR4C_NATIVE_TIMER, HXR4C_NATIVE_TIMER);
}
BENCHMARK(BM_SolverNative)->UseManualTime()->Iterations(3);

void BM_SolverWasm(benchmark::State& state) {
    run_timer(state, HXR4C_WEB_TIMER, std::string("node ") + HXR4C_WEB_TIMER);
}
BENCHMARK(BM_SolverWasm)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

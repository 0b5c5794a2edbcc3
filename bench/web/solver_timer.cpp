// The solver's phases on the start-up kite in a plain timed loop, the same program built natively
// and for WebAssembly (run under node): prints the nanoseconds of one run of the phases, the mean
// of RUNS after a tenth as many to warm up.
//
//   solver_timer RUNS

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "solver_phases.h"

int main(int argc, char** argv) {
    const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (runs <= 0) {
        std::fputs("usage: solver_timer RUNS\n", stderr);
        return 2;
    }
    hxr4c::StartUpKite kite;
    volatile double kept = 0;
    const auto keep = [&kept](auto value) { kept = static_cast<double>(value); };
    for (long i = 0; i < runs / 10; ++i) {
        hxr4c::solve_phases(kite, keep);
    }
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < runs; ++i) {
        hxr4c::solve_phases(kite, keep);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", spent.count() / static_cast<double>(runs));
    return 0;
}

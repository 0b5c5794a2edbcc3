// The recompute of plot_Click: its solver half, and the whole run onto a surface that records
// nothing. The baseline is a fixed few hundred floating-point operations (sines, cosines, square
// roots, divisions), about what the solver does, so the ratios hold on a noisy machine.

#include <benchmark/benchmark.h>

#include <cmath>

#include "profile/plot.h"
#include "profile/solver.h"
#include "window/calculator.h"

namespace hxr4c {
namespace {

class SilentPlatform final : public Platform {
public:
    std::optional<ChosenFile> choose_file(const FileDialogRequest&) override { return {}; }
    FileError save_file(const std::string&, const std::string&) override { return {}; }
    FileError read_file(const std::string&, std::string&) override { return {}; }
    bool folder_is_writable(const std::string&) override { return false; }
    void message(const std::string&) override {}
    void beep() override {}
    bool open_document(const std::string&) override { return false; }
    bool show_help(const std::string&) override { return false; }
    bool copy_window_picture() override { return false; }
    std::string documents_folder() override { return "/tmp"; }
};

// A surface that draws nothing, for measuring the run itself.
class NullSurface final : public PlotSurface {
public:
    void clear() override {}
    void set_scale(double, double, double, double) override {}
    void set_line_width(int) override {}
    void line(double, double, double, double, Rgb) override {}
};

void BM_Baseline300FloatOps(benchmark::State& state) {
    double x = 0.3;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 60; ++i) {
            benchmark::DoNotOptimize(x);
            sum += std::sin(x + i) * std::cos(x - i) + std::sqrt(x * i + 1) / (i + 1.5);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline300FloatOps);

void BM_SolverHalf(benchmark::State& state) {
    SilentPlatform platform;
    Calculator calc(platform, DecimalMark('.'), ".");
    calc.start();
    Kite& kite = calc.kite();
    ProfileResults results;
    for (auto _ : state) {
        SolveWork work;
        solve_rows(kite, results, work);
        line_pass(kite, results, work);
        benchmark::DoNotOptimize(angle_of_attack(kite, results));
        benchmark::DoNotOptimize(thickness_ratio(kite, results));
    }
}
BENCHMARK(BM_SolverHalf);

void BM_PlotClickOntoNullSurface(benchmark::State& state) {
    SilentPlatform platform;
    Calculator calc(platform, DecimalMark('.'), ".");
    calc.start();
    const bool cascade = state.range(0) != 0;
    if (cascade) {
        calc.click_option(1);
    }
    calc.kite().form.check({CheckName::Check_show_B}).value = 1;
    calc.kite().form.check({CheckName::Check_show_C}).value = 1;
    ProfileResults results;
    NullSurface surface;
    for (auto _ : state) {
        solve_and_draw(calc.kite(), results, surface);
    }
    state.SetLabel(cascade ? "cascade, all rows" : "standard, all rows");
}
BENCHMARK(BM_PlotClickOntoNullSurface)->Arg(0)->Arg(1);

}  // namespace
}  // namespace hxr4c

BENCHMARK_MAIN();

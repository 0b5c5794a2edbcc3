// The recompute of plot_Click: the solver's phases on the start-up kite's numbers, and the whole
// run (reading the form, the phases, showing what they find, drawing onto a surface that records
// nothing) on the start-up kite. The baseline is a fixed few hundred floating-point operations
// (sines, cosines, square roots, divisions), about what the solver does, so the ratios hold on a
// noisy machine. Neither needs a calculator or a platform.

#include <benchmark/benchmark.h>

#include <cmath>

#include "profile/plot.h"
#include "solver_phases.h"
#include "wing_model/design_form.h"
#include "wing_model/startup.h"

namespace hxr4c {
namespace {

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

void BM_SolverPhases(benchmark::State& state) {
    StartUpKite kite;
    for (auto _ : state) {
        solve_phases(kite, [](auto value) { benchmark::DoNotOptimize(value); });
    }
}
BENCHMARK(BM_SolverPhases);

// How many circles the start-up kite's rows cross: one for each bridle point placed.
int start_up_crossings() {
    StartUpKite kite;
    const PointLengths lengths = point_lengths(kite.model, kite.T);
    const CanopySteps steps = canopy_steps(kite.dimensions, kite.model);
    int crossings = 0;
    for (const Row row : kRows) {
        const RowView view = kite.results.row(row);
        crossings += place_row({.first = first_bridle_point(row),
                                .last = last_point(kite.model, row),
                                .step = steps.row(row),
                                .point_length = lengths.row(row),
                                .brake_flag = view.brake_flag,
                                .brake_anchor = {}},
                               view.profile_x, view.profile_y)
                         .placed;
    }
    return crossings;
}

// The solver's one primitive alone, as many times as the phases above call it, in a plain loop
// that walks as a row does: each point where the circle of a step around the point before it
// meets the circle of a line around the bridle point.
void BM_CircleIntersectionLoop(benchmark::State& state) {
    const int crossings = start_up_crossings();
    constexpr double kLine = 90;
    constexpr double kStep = 6;
    const double start = -150 * kPi / 180;
    for (auto _ : state) {
        PlanePoint p{kLine * std::cos(start), kLine * std::sin(start)};
        benchmark::DoNotOptimize(p);
        for (int k = 0; k < crossings; ++k) {
            const CircleCrossing c = circle_intersection(p.x, p.y, kStep, 0, 0, kLine);
            p = {c.x, c.y};
        }
        benchmark::DoNotOptimize(p);
    }
    state.counters["crossings"] = crossings;
}
BENCHMARK(BM_CircleIntersectionLoop);

void BM_PlotClickOntoNullSurface(benchmark::State& state) {
    Kite kite;
    kite.form = design_form(DecimalMark('.'));
    Form_Load(kite, ".");
    const bool cascade = state.range(0) != 0;
    if (cascade) {
        kite.form.bridling_Option = {false, true};
        set_bridling_mode(kite);
    }
    kite.form.check({CheckName::Check_show_B}).value = 1;
    kite.form.check({CheckName::Check_show_C}).value = 1;
    ProfileResults results;
    NullSurface surface;
    for (auto _ : state) {
        solve_and_draw(kite, results, surface);
    }
    state.SetLabel(cascade ? "cascade, all rows" : "standard, all rows");
}
BENCHMARK(BM_PlotClickOntoNullSurface)->Arg(0)->Arg(1);

}  // namespace
}  // namespace hxr4c

BENCHMARK_MAIN();

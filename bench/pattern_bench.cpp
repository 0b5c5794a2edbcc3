// The start-up kite's canopy pattern: built from the kite, then written as DXF, SVG and (with Qt)
// the tiled A4 PDF and the one-sheet PDF, and its pieces laid on a 150 cm roll. Beside them, in
// the same run, the 3D world of the same kite as the File menu writes it, whose pieces the
// pattern is the flat of.

#include <benchmark/benchmark.h>

#include <string>

#include "pattern/canopy_pattern.h"
#include "pattern/dxf_file.h"
#include "pattern/fabric_layout.h"
#include "pattern/svg_file.h"
#include "support/fixtures.h"
#include "vrml_export/kite_world.h"
#ifdef HXR4C_BENCH_PDF
#include "platform/render/gui_session.h"
#include "platform/render/pattern_pdf.h"
#endif

namespace {

using namespace hxr4c;

void BM_World(benchmark::State& state) {
    const hxr4c::test::Started kite;
    for (auto _ : state) {
        const std::string world = vrml_world(kite.calc.kite(), kite.calc.results());
        benchmark::DoNotOptimize(world.data());
    }
}
BENCHMARK(BM_World)->Unit(benchmark::kMicrosecond);

void BM_Pattern(benchmark::State& state) {
    const hxr4c::test::Started kite;
    for (auto _ : state) {
        const Pattern pattern = canopy_pattern(kite.calc.kite(), kite.calc.results(), {});
        benchmark::DoNotOptimize(&pattern);
    }
}
BENCHMARK(BM_Pattern)->Unit(benchmark::kMicrosecond);

// From the kite to the layout: the pattern, every turn and order of its pieces on the roll.
void BM_FabricLayout(benchmark::State& state) {
    const hxr4c::test::Started kite;
    double used = 0;
    for (auto _ : state) {
        const FabricLayout layout =
            lay_on_roll(canopy_pattern(kite.calc.kite(), kite.calc.results(), {}), {});
        benchmark::DoNotOptimize(&layout);
        used = layout.used_mm;
    }
    state.counters["used_mm"] = used;
}
BENCHMARK(BM_FabricLayout)->Unit(benchmark::kMillisecond);

template <typename Write>
void written(benchmark::State& state, Write write) {
    const hxr4c::test::Started kite;
    size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = write(canopy_pattern(kite.calc.kite(), kite.calc.results(), {}));
        benchmark::DoNotOptimize(bytes.data());
        size = bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_PatternDxf(benchmark::State& state) { written(state, pattern_dxf); }
BENCHMARK(BM_PatternDxf)->Unit(benchmark::kMicrosecond);

void BM_PatternSvg(benchmark::State& state) { written(state, pattern_svg); }
BENCHMARK(BM_PatternSvg)->Unit(benchmark::kMicrosecond);

#ifdef HXR4C_BENCH_PDF
void BM_PatternPdfA4(benchmark::State& state) {
    const GuiSession gui;
    written(state, [](const Pattern& p) { return pattern_pdf(p, Paper::A4); });
}
BENCHMARK(BM_PatternPdfA4)->Unit(benchmark::kMillisecond);

void BM_PatternPdfSheet(benchmark::State& state) {
    const GuiSession gui;
    written(state, [](const Pattern& p) { return pattern_pdf(p, Paper::sheet); });
}
BENCHMARK(BM_PatternPdfSheet)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

// The start-up kite's 3D world, built as the File menu's command builds it (every shape, then the
// whole text in memory), in standard and in cascade bridling. Beside each, in the same run, a
// baseline: the same number of bytes put into memory with one std::string::append into a
// reserved buffer, the least any builder of that text in memory must pay. The shapes and the
// text are also timed apart, to show where the time goes.

#include <benchmark/benchmark.h>

#include <string>

#include "number_text.h"
#include "support/fixtures.h"
#include "vrml_export/kite_world.h"
#include "vrml_export/world_writer.h"

namespace {

using namespace hxr4c;

enum class Mode { standard, cascade };

// The start-up kite after its first redraw, switched to cascade bridling and redrawn when asked.
struct StartedKite : hxr4c::test::Started {
    explicit StartedKite(Mode mode) {
        if (mode == Mode::cascade) {
            calc.click_option(kCascadeBridling);
            calc.plot_Click();
        }
    }
};

void BM_VrmlWorld(benchmark::State& state, Mode mode) {
    const StartedKite kite(mode);
    size_t size = 0;
    for (auto _ : state) {
        const std::string world = vrml_world(kite.calc.kite(), kite.calc.results());
        benchmark::DoNotOptimize(world.data());
        size = world.size();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_VrmlWorld, standard, Mode::standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VrmlWorld, cascade, Mode::cascade)->Unit(benchmark::kMicrosecond);

// The two halves of the world above, apart: the shapes from the kite, then their text.
void BM_WorldShapes(benchmark::State& state, Mode mode) {
    const StartedKite kite(mode);
    for (auto _ : state) {
        const KiteWorld world =
            build_kite_world(read_model_inputs(kite.calc.kite(), kite.calc.results()));
        benchmark::DoNotOptimize(&world);
    }
}
BENCHMARK_CAPTURE(BM_WorldShapes, standard, Mode::standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldShapes, cascade, Mode::cascade)->Unit(benchmark::kMicrosecond);

void BM_WorldText(benchmark::State& state, Mode mode) {
    const StartedKite kite(mode);
    const KiteWorld world =
        build_kite_world(read_model_inputs(kite.calc.kite(), kite.calc.results()));
    for (auto _ : state) {
        const std::string text = write_world(world);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK_CAPTURE(BM_WorldText, standard, Mode::standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldText, cascade, Mode::cascade)->Unit(benchmark::kMicrosecond);

// The same bytes as the world of that mode, appended in one call to a buffer reserved for them.
void BM_AppendWorldSize(benchmark::State& state, Mode mode) {
    const StartedKite kite(mode);
    const std::string world = vrml_world(kite.calc.kite(), kite.calc.results());
    std::string buffer;
    buffer.reserve(world.size());
    for (auto _ : state) {
        buffer.clear();
        buffer.append(world);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(world.size()));
    state.counters["bytes"] = static_cast<double>(world.size());
}
BENCHMARK_CAPTURE(BM_AppendWorldSize, standard, Mode::standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AppendWorldSize, cascade, Mode::cascade)->Unit(benchmark::kMicrosecond);

// The world's numbers written with to_chars into one buffer: the limit for a text of numbers.
void BM_WorldNumbersToChars(benchmark::State& state, Mode mode) {
    const StartedKite kite(mode);
    hxr4c::bench::BM_ToCharsNumbers(
        state, hxr4c::bench::numbers_in(vrml_world(kite.calc.kite(), kite.calc.results())));
}
BENCHMARK_CAPTURE(BM_WorldNumbersToChars, standard, Mode::standard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldNumbersToChars, cascade, Mode::cascade)->Unit(benchmark::kMicrosecond);

}  // namespace

// Export and import of the start-up kite's dimension file, beside baselines from the same run:
// starting a calculator (what every window and every batch run pays once), a plain copy of the
// file's bytes, and the file's numbers written with to_chars and read with from_chars.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "number_text.h"
#include "support/fixtures.h"

namespace {

using hxr4c::test::Started;

// Every dialog answers with this file, kept in the platform's memory.
const std::string kPath = "/bench/kite.HXR4C.txt";

std::string start_up_file() {
    Started kite;
    kite.platform.next_files = {kPath};
    kite.calc.export_Click();
    return kite.platform.files[kPath];
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Started kite;
        benchmark::DoNotOptimize(kite.calc.results());
    }
}
BENCHMARK(BM_StartUp);

void BM_CopyFileBytes(benchmark::State& state) {
    const std::string bytes = start_up_file();
    for (auto _ : state) {
        std::string copy = bytes;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_CopyFileBytes);

void BM_Export(benchmark::State& state) {
    Started kite;
    for (auto _ : state) {
        kite.platform.next_files.push_back(kPath);
        kite.calc.export_Click();
        benchmark::DoNotOptimize(kite.platform.files[kPath].data());
        kite.platform.dialogs.clear();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(kite.platform.files[kPath].size()));
}
BENCHMARK(BM_Export);

// Each import lands on a freshly started calculator, as a user's first import does; the start-up
// is left out of the timing.
void BM_Import(benchmark::State& state) {
    const std::string bytes = start_up_file();
    for (auto _ : state) {
        state.PauseTiming();
        auto kite = std::make_unique<Started>();
        kite->platform.files[kPath] = bytes;
        kite->platform.next_files = {kPath};
        state.ResumeTiming();
        kite->calc.import_Click();
        benchmark::DoNotOptimize(kite->calc.kite().form.caption.data());
        state.PauseTiming();
        if (!kite->platform.messages.empty()) {
            state.SkipWithError("the start-up file gave a message");
        }
        kite.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Import);

void BM_FileNumbersToChars(benchmark::State& state) {
    hxr4c::bench::BM_ToCharsNumbers(state, hxr4c::bench::numbers_in(start_up_file()));
}
BENCHMARK(BM_FileNumbersToChars);

void BM_FileNumbersFromChars(benchmark::State& state) {
    hxr4c::bench::BM_FromCharsNumbers(state, hxr4c::bench::numbers_in(start_up_file()));
}
BENCHMARK(BM_FileNumbersFromChars);

}  // namespace

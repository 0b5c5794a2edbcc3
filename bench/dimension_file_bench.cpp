// Export and import of the start-up kite's dimension file, beside two baselines from the same
// run: starting a calculator (what every window and every batch run pays once) and a plain copy
// of the file's bytes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "window/calculator.h"

namespace {

using namespace hxr4c;

// Dialogs answer with one in-memory file; messages would make the figures meaningless.
class MemoryPlatform final : public Platform {
public:
    std::optional<ChosenFile> choose_file(const FileDialogRequest&) override {
        return ChosenFile{"/bench/kite.HXR4C.txt", "kite.HXR4C.txt"};
    }
    FileError save_file(const std::string&, const std::string& bytes) override {
        file = bytes;
        return std::nullopt;
    }
    FileError read_file(const std::string&, std::string& bytes) override {
        bytes = file;
        return std::nullopt;
    }
    bool folder_is_writable(const std::string&) override { return false; }
    void message(const std::string&) override { ++messages; }
    void beep() override {}
    bool open_document(const std::string&) override { return false; }
    bool show_help(const std::string&) override { return false; }
    bool copy_window_picture() override { return false; }
    std::string documents_folder() override { return "/bench"; }

    std::string file;
    int messages = 0;
};

struct StartedKite {
    MemoryPlatform platform;
    Calculator calc{platform, DecimalMark('.'), "/bench"};
    StartedKite() { calc.start(); }
};

std::string start_up_file() {
    StartedKite kite;
    kite.calc.export_Click();
    return kite.platform.file;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        StartedKite kite;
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
    StartedKite kite;
    for (auto _ : state) {
        kite.calc.export_Click();
        benchmark::DoNotOptimize(kite.platform.file.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kite.platform.file.size()));
}
BENCHMARK(BM_Export);

// Each import lands on a freshly started calculator, as a user's first import does; the start-up
// is left out of the timing.
void BM_Import(benchmark::State& state) {
    const std::string bytes = start_up_file();
    for (auto _ : state) {
        state.PauseTiming();
        auto kite = std::make_unique<StartedKite>();
        kite->platform.file = bytes;
        state.ResumeTiming();
        kite->calc.import_Click();
        benchmark::DoNotOptimize(kite->calc.kite().form.caption.data());
        state.PauseTiming();
        if (kite->platform.messages != 0) {
            state.SkipWithError("the start-up file gave a message");
        }
        kite.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Import);

}  // namespace

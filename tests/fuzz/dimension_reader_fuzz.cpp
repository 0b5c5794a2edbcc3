// libFuzzer target: arbitrary bytes as a dimension file, imported on a freshly started calculator
// on both kinds of machine, then exported again. A crash, a sanitizer report, a hang, a message
// that is not one of the reader's or a cut-off export is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dimension_file/fixed_texts.h"
#include "window/calculator.h"

namespace {

using namespace hxr4c;

// Answers every dialog with one file whose bytes are the input; keeps what the export saves.
class FuzzPlatform final : public Platform {
public:
    explicit FuzzPlatform(std::string_view bytes) : bytes_(bytes) {}

    std::optional<ChosenFile> choose_file(const FileDialogRequest&) override {
        return ChosenFile{"/fuzz/kite.HXR4C.txt", "kite.HXR4C.txt"};
    }
    FileError save_file(const std::string&, const std::string& bytes) override {
        saved = bytes;
        return std::nullopt;
    }
    FileError read_file(const std::string&, std::string& bytes) override {
        bytes.assign(bytes_);
        return std::nullopt;
    }
    bool folder_is_writable(const std::string&) override { return false; }
    void message(const std::string& text) override {
        // Every message names a line or the signature; anything else is unexpected.
        if (!text.starts_with("error line ") && !text.starts_with("incorrect import file")) {
            std::abort();
        }
    }
    void beep() override {}
    bool open_document(const std::string&) override { return false; }
    bool show_help(const std::string&) override { return false; }
    bool copy_window_picture() override { return false; }
    std::string documents_folder() override { return "/tmp"; }

    std::string saved;

private:
    std::string_view bytes_;
};

void import_and_export(std::string_view bytes, char mark) {
    FuzzPlatform platform(bytes);
    Calculator calc(platform, DecimalMark(mark), "/fuzz");
    calc.start();
    calc.import_Click();
    calc.export_Click();
    // Whatever the import left, an export that saved wrote a whole file.
    const std::string& saved = platform.saved;
    const bool whole =
        saved.starts_with(std::string(kDimensionSignature) + "\r\n") &&
        (saved.ends_with(" brake line = \t0\r\n") || saved.ends_with(" brake line = \t1\r\n"));
    if (!saved.empty() && !whole) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    import_and_export(bytes, '.');
    import_and_export(bytes, ',');
    return 0;
}

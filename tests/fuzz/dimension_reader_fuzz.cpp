// libFuzzer target: arbitrary bytes as a dimension file, imported through the File > Import
// command on a machine with the decimal point or with the decimal comma, then exported again. A
// crash, a sanitizer report, a hang, a message that is not one of the reader's or a cut-off export
// is a finding.
//
// Starting a calculator costs more than most imports, so each machine keeps one for the whole
// run and puts the started kite, its results and its picture back before every input: every
// input meets the same calculator, and a finding replays alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dimension_file/fixed_texts.h"
#include "support/fixtures.h"

namespace {

using hxr4c::CalculatorState;
using hxr4c::kDimensionSignature;
using hxr4c::test::Started;

const std::string kImported = "/fuzz/kite.HXR4C.txt";
const std::string kExported = "/fuzz/again.HXR4C.txt";

class Machine {
public:
    explicit Machine(char mark) : started_(mark), start_up_(started_.calc.state()) {}

    void import_and_export(std::string_view bytes) {
        started_.start_again(start_up_);
        started_.platform.files[kImported] = std::string(bytes);
        started_.platform.next_files = {kImported, kExported};
        started_.calc.import_Click();
        check_messages();
        // Most inputs are refused before they change anything; the start-up kite's export is
        // the same every time, and the first such input checks it.
        const bool unchanged = !started_.calc.can_undo();
        if (unchanged && exported_start_up_) {
            return;
        }
        exported_start_up_ = exported_start_up_ || unchanged;
        started_.calc.export_Click();
        check_messages();
        check_export();
    }

private:
    // Every message names a line or the signature; anything else is unexpected.
    void check_messages() const {
        for (const std::string& text : started_.platform.messages) {
            if (!text.starts_with("error line ") && !text.starts_with("incorrect import file")) {
                std::abort();
            }
        }
    }

    // Whatever the import left, an export that saved wrote a whole file.
    void check_export() const {
        const auto saved = started_.platform.files.find(kExported);
        if (saved == started_.platform.files.end()) {
            return;
        }
        const std::string& file = saved->second;
        const bool whole =
            file.starts_with(std::string(kDimensionSignature) + "\r\n") &&
            (file.ends_with(" brake line = \t0\r\n") || file.ends_with(" brake line = \t1\r\n"));
        if (!whole) {
            std::abort();
        }
    }

    Started started_;
    const CalculatorState start_up_;
    bool exported_start_up_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Machine point('.');
    static Machine comma(',');
    // One machine per input, by the parity of its length, so each input costs one import: a
    // byte more or less, as mutations make, reads the same file on the other kind of machine.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (size % 2 == 0 ? point : comma).import_and_export(bytes);
    return 0;
}

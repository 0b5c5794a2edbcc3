// libFuzzer target: arbitrary bytes as a dimension file, imported on a freshly started calculator
// on both kinds of machine, then exported again. A crash, a sanitizer report, a hang, a message
// that is not one of the reader's or a cut-off export is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dimension_file/fixed_texts.h"
#include "support/fixtures.h"

namespace {

using hxr4c::kDimensionSignature;
using hxr4c::test::Started;

const std::string kImported = "/fuzz/kite.HXR4C.txt";
const std::string kExported = "/fuzz/again.HXR4C.txt";

void import_and_export(std::string_view bytes, char mark) {
    Started s(mark);
    s.platform.files[kImported] = std::string(bytes);
    s.platform.next_files = {kImported, kExported};
    s.calc.import_Click();
    s.calc.export_Click();
    // Every message names a line or the signature; anything else is unexpected.
    for (const std::string& text : s.platform.messages) {
        if (!text.starts_with("error line ") && !text.starts_with("incorrect import file")) {
            std::abort();
        }
    }
    // Whatever the import left, an export that saved wrote a whole file.
    const auto saved = s.platform.files.find(kExported);
    if (saved == s.platform.files.end()) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    import_and_export(bytes, '.');
    import_and_export(bytes, ',');
    return 0;
}

// libFuzzer target: random bytes choose the machine's decimal mark and drive the random user
// (typing, pasting, the bridle counts, the bridling mode, every box and field), then the kite's
// dimension file and its 3D world are written. A crash, a sanitizer report, a
// dimension file that does not read back to the same kite, or a world whose brackets do not
// balance is a finding.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/model_3d.h"
#include "support/fixtures.h"
#include "support/random_user.h"
#include "wing_model/number_text.h"

namespace {

using namespace hxr4c;
using hxr4c::test::Started;

const std::string kFile = "/fuzz/kite.HXR4C.txt";
const std::string kAgain = "/fuzz/again.HXR4C.txt";
const std::string kWorld = "/fuzz/kite.wrl";

// The window takes lengths of 0 or less (typed, or a small master size rounding its dimensions
// to 0.00), which the reader refuses: a known gap, still open. Whether the reader's message is
// that refusal of a value the file really holds at or below 0.
bool refuses_known_non_positive(const std::string& message, const std::string& file, char mark) {
    constexpr std::string_view kPrefix = "error line ";
    if (!message.starts_with(kPrefix) || !message.ends_with("expected positive value")) {
        return false;
    }
    const int line = std::atoi(message.c_str() + kPrefix.size());
    std::size_t start = 0;
    for (int n = 1; n < line && start != std::string::npos; ++n) {
        start = file.find('\n', start);
        start = start == std::string::npos ? start : start + 1;
    }
    if (start == std::string::npos) {
        return false;
    }
    const std::string text = file.substr(start, file.find('\r', start) - start);
    const std::size_t tab = text.find('\t');
    const std::size_t end = text.find('\t', tab + 1);
    const auto value = tab == std::string::npos
                           ? std::nullopt
                           : parse_number(text.substr(tab + 1, end - tab - 1), mark);
    return value && *value <= 0;
}

// The kite a file records, without what the solver worked out from it: the surface, which the
// reader works out again from the reference A and the file's D (a 4 cm kite's 0.00 m² reads back
// as 2.85 m²), and the upper lengths of cascade bridling, which come from the solver's last run
// and with it from the redraws before (a brake line's 69.90 reads back as 70.00). Both are
// known differences, still open; every other line, the brake flags of the upper lengths
// included, must read back as it was written.
std::string recorded_kite(const std::string& file) {
    std::string kite;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = std::min(file.find('\n', start), file.size());
        const std::string_view line(file.data() + start, end - start);
        if (line.starts_with("Kestrin DoduRide surface : ")) {
            kite += "surface";
        } else if (line.find(" secondary") != std::string_view::npos) {
            const std::size_t value = line.find('\t');
            const std::size_t flag = line.find('\t', value + 1);
            kite += line.substr(0, value);
            kite += flag == std::string_view::npos ? std::string_view() : line.substr(flag);
        } else {
            kite += line;
        }
        kite += '\n';
        start = end + 1;
    }
    return kite;
}

// A finding: what went wrong, then the abort libFuzzer keeps the input for.
[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The user's choices read from the input's bytes; once they run out, every choice is the first.
class ByteChoices final : public test::Choices {
public:
    explicit ByteChoices(FuzzedDataProvider& bytes) : bytes_(bytes) {}
    std::size_t pick(std::size_t n) override {
        return bytes_.ConsumeIntegralInRange<std::size_t>(0, n - 1);
    }

private:
    FuzzedDataProvider& bytes_;
};

// Whether every bracket and brace closes the one last opened, outside comments and strings. The
// check's own branches need not guide the fuzzer: left uninstrumented, it no longer costs a third
// of the run in coverage callbacks, one for each character of the world.
__attribute__((no_sanitize("coverage"))) bool brackets_balance(const std::string& world) {
    std::string open;
    bool comment = false;
    bool quoted = false;
    for (const char c : world) {
        if (comment) {
            comment = c != '\n';
        } else if (quoted) {
            quoted = c != '"';
        } else if (c == '#') {
            comment = true;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{' || c == '[') {
            open += c;
        } else if (c == '}' || c == ']') {
            if (open.empty() || open.back() != (c == '}' ? '{' : '[')) {
                return false;
            }
            open.pop_back();
        }
    }
    return open.empty() && !quoted;
}

// One started calculator per decimal mark, put back to its start before every input.
class Machine {
public:
    explicit Machine(char mark) : started_(mark), start_up_(started_.calc.state()) {}

    void run(FuzzedDataProvider& bytes) {
        started_.start_again(start_up_);
        ByteChoices choices(bytes);
        test::RandomUser user(started_.calc, choices, test::Wildness::wild);
        for (int step = 0; step < 48 && bytes.remaining_bytes() > 0; ++step) {
            user.step();
        }
        check_world();
        check_dimension_file();
    }

private:
    // The file written, read back into the started kite and written again: the same bytes. The
    // upper lengths it records are those of the last redraw, which a mode switch or a count
    // change does not run, so the kite is redrawn first as the window's next paint would.
    void check_dimension_file() {
        started_.platform.messages.clear();  // a 3D model the kite cannot have says so
        started_.calc.plot_Click();
        started_.platform.next_files = {kFile};
        started_.calc.export_Click();
        const auto written = started_.platform.files.find(kFile);
        if (written == started_.platform.files.end()) {
            return;
        }
        const std::string bytes = written->second;
        // The file does not record the brake handle, which the brake lines' upper lengths
        // follow: the kite it is read into keeps the same handle, as the window that wrote it
        // would.
        std::vector<std::string> handles;
        for (int i = 0; i < entry_count(FieldName::handle); ++i) {
            handles.push_back(started_.kite().text({FieldName::handle, i}));
        }
        started_.calc.take_over(start_up_);
        for (int i = 0; i < entry_count(FieldName::handle); ++i) {
            started_.kite().write({FieldName::handle, i}, handles[static_cast<std::size_t>(i)]);
        }
        started_.platform.next_files = {kFile, kAgain};
        started_.calc.import_Click();
        started_.calc.export_Click();
        const char mark = started_.kite().mark.symbol();
        if (!started_.platform.messages.empty() &&
            refuses_known_non_positive(started_.platform.messages.front(), bytes, mark)) {
            return;
        }
        if (!started_.platform.messages.empty()) {
            finding("reading the written file said: " + started_.platform.messages.front() +
                    "\nthe file:\n" + bytes);
        }
        if (recorded_kite(started_.platform.files[kAgain]) != recorded_kite(bytes)) {
            finding("written:\n" + bytes + "\nwritten again after reading it back:\n" +
                    started_.platform.files[kAgain]);
        }
    }

    void check_world() {
        if (save_vrml_world(started_.calc, started_.platform, kWorld) &&
            !brackets_balance(started_.platform.files[kWorld])) {
            finding("unbalanced world:\n" + started_.platform.files[kWorld]);
        }
    }

    Started started_;
    const CalculatorState start_up_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Machine point('.');
    static Machine comma(',');
    FuzzedDataProvider bytes(data, size);
    (bytes.ConsumeBool() ? comma : point).run(bytes);
    return 0;
}

// libFuzzer target: arbitrary bytes as a kept session, restored through the same command as File >
// Reopen last kite and hxr4c --restore. Each input is read three times: as it is, which the
// checksum refuses unless the calculator wrote it; with its checksum made right; and written over
// a real state (the start-up kite's) with the checksum made right, so that the reader's checks of
// every part meet the mutations too. A crash, a sanitizer report, a
// hang, a refusal that changed the kite, a message without the file's name, or a kite taken that
// does not write and read back as itself is a finding.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/commands/model_3d.h"
#include "app/state_file.h"
#include "support/fixtures.h"

namespace {

using hxr4c::CalculatorState;
using hxr4c::test::Started;

const std::string kKept = "/fuzz/session.json";

class Machine {
public:
    explicit Machine(char mark) : started_(mark), start_up_(started_.calc.state()) {
        seed_ = hxr4c::state_text(start_up_, started_.kite().mark);
    }

    void restore(const std::string& bytes) {
        started_.start_again(start_up_);
        started_.platform.files[kKept] = bytes;
        if (!started_.calc.restore_file(kKept)) {
            // Refused: one message naming the file, and the kite as it was.
            if (started_.platform.messages.size() != 1 ||
                started_.platform.messages[0].find(kKept) == std::string::npos ||
                !(started_.calc.state() == start_up_)) {
                std::abort();
            }
            return;
        }
        // Taken: it writes and reads back as itself, Undo takes it back unless it is the kite
        // already shown, and the kite goes on working.
        const hxr4c::DecimalMark mark = started_.kite().mark;
        const std::string again = hxr4c::state_text(started_.calc.state(), mark);
        const auto read = hxr4c::read_state_text(again, mark);
        if (!std::holds_alternative<CalculatorState>(read) ||
            hxr4c::state_text(std::get<CalculatorState>(read), mark) != again) {
            std::abort();
        }
        if (!(started_.calc.state() == start_up_)) {
            if (!started_.calc.undo() || !(started_.calc.state() == start_up_)) {
                std::abort();
            }
            started_.calc.redo();
        }
        // The exports read the results the file brought, before a redraw replaces them.
        started_.platform.next_files = {"/fuzz/kite.HXR4C.txt"};
        started_.calc.export_Click();
        hxr4c::save_vrml_world(started_.calc, started_.platform, "/fuzz/kite.wrl");
        started_.calc.plot_Click();
    }

    const std::string& seed() const { return seed_; }

private:
    Started started_;
    const CalculatorState start_up_;
    std::string seed_;
};

// The start-up kite's state with `bytes` written over it, from a place their first two bytes
// choose.
std::string spliced(const std::string& state, std::string_view bytes) {
    if (bytes.size() < 2) {
        return state;
    }
    const std::size_t place = (static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[0])) << 8U |
                               static_cast<std::uint8_t>(bytes[1])) *
                              state.size() / 65536;
    std::string out = state;
    out.replace(place, std::min(bytes.size() - 2, state.size() - place), bytes.substr(2));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Machine point('.');
    static Machine comma(',');
    Machine& machine = size % 2 == 0 ? point : comma;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    machine.restore(bytes);
    machine.restore(hxr4c::with_checksum(bytes));
    machine.restore(hxr4c::with_checksum(spliced(machine.seed(), bytes)));
    return 0;
}

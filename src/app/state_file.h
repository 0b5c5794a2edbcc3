#pragma once
// The whole recorded state of a calculator as one JSON document: the kite's numbers (its
// reference design, counts and saved standard lengths), every control of the form, the last
// solver results, the last redraw's picture and whether that redraw finished; with the window's
// session also the lengths measured on the built kite and the field being typed into. The batch
// tool writes it with --state and reads it with --restore; the window keeps its kite in it between
// runs. Read back, it gives the same state exactly, so writing it again gives the same bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "app/calculator_state.h"
#include "wing_model/decimal_mark.h"

namespace hxr4c {

// Raised whenever the document's layout or meaning changes; a file of another version is refused.
inline constexpr int kStateVersion = 1;

// No kept kite comes near this; a larger file is refused before it is parsed.
inline constexpr std::size_t kMaxStateBytes = std::size_t{4} << 20;

// The document of `state`, whose texts use the decimal mark `mark`, indented one blank a level.
std::string state_text(const CalculatorState& state, DecimalMark mark);

// The state a document holds, or why it is refused: not JSON, cut short, too large, of another
// version or another decimal mark, changed since it was written, or a part missing or wrong.
// `mark` is the decimal mark of the calculator that takes the state. The model's help file is
// left empty: it belongs to the program that runs, not to the kite.
std::variant<CalculatorState, std::string> read_state_text(std::string_view text, DecimalMark mark);

// `text`, a JSON object, with its checksum made right for what it holds now, so that a state put
// together by hand (a test's damaged file, the fuzzer's input) reaches the reader's checks beyond
// the checksum. Text that is not a JSON object comes back as it was.
std::string with_checksum(std::string_view text);

}  // namespace hxr4c

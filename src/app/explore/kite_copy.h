#pragma once
// A copy of a calculator's kite, solved beside it: the explorations (a sweep, a trim ladder) put
// their values into it as a user's typing would and read what the redraw shows, while the kite
// they copied stays as it is. The copy asks nothing of the desktop.

#include <memory>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/explore/sweep_step.h"

namespace hxr4c {

class KiteCopy {
public:
    explicit KiteCopy(const Calculator& original);
    // A copy of a kite kept elsewhere (a kept session, a step of the history).
    KiteCopy(DecimalMark mark, const CalculatorState& state);
    KiteCopy(const KiteCopy&) = delete;
    KiteCopy& operator=(const KiteCopy&) = delete;
    ~KiteCopy();

    // Back to the kite as it was copied.
    void reset();
    // `cm` pasted into the field, then the field left. False when the field takes no input.
    bool take(FieldId id, double cm);
    // The dimension file `bytes`, named `title`, imported into the copy as File > Import reads
    // it. What the import says is added to `messages`, in English. True when it was read to its
    // end.
    bool import_text(const std::string& title, std::string bytes,
                     std::vector<std::string>& messages);
    // What the redraw shows now, labelled `value`.
    SweepStep measure(double value) const;

    const Calculator& calculator() const { return *calculator_; }

private:
    class QuietPlatform;
    std::unique_ptr<QuietPlatform> quiet_;
    std::unique_ptr<Calculator> calculator_;
    CalculatorState base_;
};

// A bridle by its row and its number in the window's table from 1 (B_length[2] is B3), the
// handle as "handle", any other field by its control name.
std::string input_name(FieldId id);

// Whether the field takes the user's input in `kite` as it stands: editable, enabled and shown.
bool takes_input(const Kite& kite, FieldId id);

}  // namespace hxr4c

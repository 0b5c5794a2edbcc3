#pragma once
// The one random user that the random tests, the undo tests, the VRML reader check and the kite
// fuzzer drive, so that a new control reaches all of them at once. Its choices come from a
// source that is either a seeded engine (tests) or the fuzzer's bytes.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/calculator.h"

namespace hxr4c::test {

// Where the user's choices come from.
class Choices {
public:
    Choices() = default;
    Choices(const Choices&) = delete;
    Choices& operator=(const Choices&) = delete;
    virtual ~Choices() = default;
    // A number in [0, n); n is at least 1.
    virtual std::size_t pick(std::size_t n) = 0;
};

// A fixed sequence from a fixed seed. It reduces the engine's raw output, which is the same with
// every standard library (a distribution's is not), so two builds' runs can be compared.
class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint32_t seed) : engine_(seed) {}
    std::size_t pick(std::size_t n) override;

private:
    std::mt19937 engine_;
};

enum class Wildness {
    // A builder trimming a kite that flies: a number of A, a spacing or a bridle length changed by
    // a few percent, a brake box, the mode; each change redrawn. A control that cannot be reached
    // in the kite's state is not used.
    gentle,
    // Numbers a builder types or pastes, every field left, the counts the dialog offers: each
    // action is at most one step of the undo history.
    tame,
    // Any bytes pasted or typed through the key filter, a key of any code at any caret, huge
    // numbers, fields left at any time, counts the dialog refuses.
    wild,
};

class RandomUser {
public:
    RandomUser(Calculator& calc, Choices& choices, Wildness wildness);

    // One action; returns a short description for failure messages. A gentle user returns an
    // empty description when the control it picked could not be reached and nothing was done.
    std::string step();

private:
    std::size_t pick(std::size_t n) { return choices_.pick(n); }
    FieldId field();
    char mark() const { return calc_.kite().mark.symbol(); }

    std::string trim();
    std::string type();
    std::string paste();
    std::string wild_text();
    std::string counts();

    Calculator& calc_;
    Choices& choices_;
    const Wildness wildness_;
    const std::vector<FieldId> fields_;
};

}  // namespace hxr4c::test

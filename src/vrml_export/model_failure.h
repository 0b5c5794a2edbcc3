#pragma once
// Why the 3D model of a kite could not be built, in a builder's words. The export then writes
// nothing at all.

#include <stdexcept>
#include <string>

#include "wing_model/run_failure.h"

namespace hxr4c {

class ModelFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What is wrong with the part being built, worded to follow the part's name: "would start beyond
// the last A bridle".
class PartProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an arithmetic failure of the geometry means for the part being built, in a builder's
// words.
std::string in_builder_words(const RunFailure& failure);

// Runs one part of building the model. An arithmetic failure inside it (a RunFailure of the
// geometry helpers: an arc cosine out of range, a division by zero) becomes a ModelFailure that
// names the part and says what went wrong, with the technical reason in brackets for whoever
// looks further. A PartProblem is named after the part.
template <typename Build>
auto building(const std::string& part, Build&& build) -> decltype(build()) {
    try {
        return build();
    } catch (const PartProblem& problem) {
        throw ModelFailure(part + " " + problem.what());
    } catch (const RunFailure& failure) {
        throw ModelFailure(part + " cannot be shaped from the profiles of the last redraw: " +
                           in_builder_words(failure) + " (" + failure.what() + ")");
    }
}

}  // namespace hxr4c

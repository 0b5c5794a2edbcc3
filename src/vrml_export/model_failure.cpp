#include "vrml_export/model_failure.h"

#include <string_view>

namespace hxr4c {

std::string in_builder_words(const RunFailure& failure) {
    // The reasons the geometry helpers give, and what each means for a part of the kite.
    struct Meaning {
        std::string_view reason;
        std::string_view words;
    };
    static constexpr Meaning kMeanings[] = {
        {"arc cosine outside -1..1",
         "a line is too short or too long to reach the point the profile gives it"},
        {"division by zero", "two of its points fall together"},
        {"square root of a negative number", "its points cannot be placed"},
        {"overflow", "a length is far too large"},
        {"overflow in single precision", "a length is far too large"},
        {"a coordinate that is not a finite number", "a length is far too large"},
        {"index past the array", "the kite has more bridles than the model has room for"},
        {"a section row past the table", "the kite has more sections than the model has room for"},
        {"a station past the table", "the kite has more sections than the model has room for"},
        {"more points than a 16-bit index numbers",
         "the kite has more points than the model can number"},
        {"more than 501 line points", "the kite has more lines than the model has room for"},
    };
    for (const Meaning& meaning : kMeanings) {
        if (meaning.reason == failure.what()) {
            return std::string(meaning.words);
        }
    }
    return "its numbers leave the range the model can take";
}

}  // namespace hxr4c

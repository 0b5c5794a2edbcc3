#include "wing_model/phrase.h"

#include <algorithm>
#include <regex>

namespace hxr4c {

namespace {

// The number of the place that starts at `i` in `phrase` (1 to 9), or 0.
int place_at(std::string_view phrase, size_t i) {
    if (phrase[i] != '%' || i + 1 >= phrase.size() || phrase[i + 1] < '1' || phrase[i + 1] > '9') {
        return 0;
    }
    return phrase[i + 1] - '0';
}

}  // namespace

std::string fill_phrase(std::string_view phrase, std::span<const std::string_view> parts) {
    std::string out;
    out.reserve(phrase.size());
    for (size_t i = 0; i < phrase.size(); ++i) {
        const int place = place_at(phrase, i);
        if (place > 0 && static_cast<size_t>(place) <= parts.size()) {
            out += parts[static_cast<size_t>(place - 1)];
            ++i;
        } else {
            out += phrase[i];
        }
    }
    return out;
}

std::string fill_phrase(std::string_view phrase, std::initializer_list<std::string_view> parts) {
    return fill_phrase(phrase, std::span<const std::string_view>(parts.begin(), parts.size()));
}

std::optional<std::vector<std::string>> phrase_parts(std::string_view phrase,
                                                     std::string_view text) {
    // The phrase as a pattern: its words literally, each place any text of at least one
    // character, the shortest first, so that the words after a place anchor it.
    std::string pattern;
    std::vector<int> places;
    for (size_t i = 0; i < phrase.size(); ++i) {
        if (const int place = place_at(phrase, i); place > 0) {
            pattern += R"(([\s\S]+?))";
            places.push_back(place);
            ++i;
        } else {
            if (std::string_view(R"(\^$.|?*+()[]{}/)").find(phrase[i]) != std::string_view::npos) {
                pattern += '\\';
            }
            pattern += phrase[i];
        }
    }
    const std::regex matcher(pattern, std::regex::ECMAScript);
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_match(text.begin(), text.end(), found, matcher)) {
        return std::nullopt;
    }
    int highest = 0;
    for (const int place : places) {
        highest = std::max(highest, place);
    }
    std::vector<std::string> parts(static_cast<size_t>(highest));
    for (size_t k = 0; k < places.size(); ++k) {
        parts[static_cast<size_t>(places[k] - 1)] = found[static_cast<int>(k) + 1].str();
    }
    return parts;
}

}  // namespace hxr4c

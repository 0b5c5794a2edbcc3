#include "wing_model/phrase.h"

#include <algorithm>

namespace hxr4c {

namespace {

// The number of the place that starts at `i` in `phrase` (1 to 9), or 0.
int place_at(std::string_view phrase, size_t i) {
    if (phrase[i] != '%' || i + 1 >= phrase.size() || phrase[i + 1] < '1' || phrase[i + 1] > '9') {
        return 0;
    }
    return phrase[i + 1] - '0';
}

// A phrase's words (`place` 0) or one of its places.
struct Piece {
    std::string_view words;
    int place = 0;
};

// Whether `pieces` from the k-th on match all of `text` from `at`, each place taking the shortest
// text of at least one character that lets the rest match (what it takes goes to `found[k]`).
// Phrases hold few places, and a place followed by words only tries where those words stand, so
// this is quick; the reader of a file calls it for every message it shows.
bool match_from(std::span<const Piece> pieces, size_t k, std::string_view text, size_t at,
                std::vector<std::string_view>& found) {
    if (k == pieces.size()) {
        return at == text.size();
    }
    const Piece& piece = pieces[k];
    if (piece.place == 0) {
        return text.substr(at).starts_with(piece.words) &&
               match_from(pieces, k + 1, text, at + piece.words.size(), found);
    }
    if (at >= text.size()) {
        return false;
    }
    if (k + 1 == pieces.size()) {
        found[k] = text.substr(at);
        return true;
    }
    const Piece& next = pieces[k + 1];
    for (size_t end = at + 1; end <= text.size(); ++end) {
        if (next.place == 0) {
            end = text.find(next.words, end);
            if (end == std::string_view::npos) {
                return false;
            }
        }
        found[k] = text.substr(at, end - at);
        if (match_from(pieces, k + 1, text, end, found)) {
            return true;
        }
    }
    return false;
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
    // The phrase as pieces: runs of its words, and its places in order.
    std::vector<Piece> pieces;
    size_t word_start = 0;
    for (size_t i = 0; i < phrase.size(); ++i) {
        if (const int place = place_at(phrase, i); place > 0) {
            if (i > word_start) {
                pieces.push_back({phrase.substr(word_start, i - word_start), 0});
            }
            pieces.push_back({{}, place});
            ++i;
            word_start = i + 1;
        }
    }
    if (word_start < phrase.size()) {
        pieces.push_back({phrase.substr(word_start), 0});
    }
    std::vector<std::string_view> found(pieces.size());
    if (!match_from(pieces, 0, text, 0, found)) {
        return std::nullopt;
    }
    int highest = 0;
    for (const Piece& piece : pieces) {
        highest = std::max(highest, piece.place);
    }
    // A place named twice keeps what its last occurrence held.
    std::vector<std::string> parts(static_cast<size_t>(highest));
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].place > 0) {
            parts[static_cast<size_t>(pieces[k].place - 1)] = std::string(found[k]);
        }
    }
    return parts;
}

}  // namespace hxr4c

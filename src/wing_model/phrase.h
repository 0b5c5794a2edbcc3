#pragma once
// A text made of a phrase and parts: the phrase's words with a name, a number or a path in each of
// its places %1, %2, ... The lower layers say what went wrong this way, in English; a face finds
// the phrase again in what they said, to show it in the user's language with the same parts.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hxr4c {

// `phrase` with `parts[0]` in place of %1, `parts[1]` of %2 ...; a place without a part stays.
// One pass, so that a part holding "%2" is never filled in again.
std::string fill_phrase(std::string_view phrase, std::span<const std::string_view> parts);
std::string fill_phrase(std::string_view phrase, std::initializer_list<std::string_view> parts);

// The parts of `text` in the places of `phrase`, by their number; nothing when `text` is not
// `phrase` filled in. Each part is at least one character.
std::optional<std::vector<std::string>> phrase_parts(std::string_view phrase,
                                                     std::string_view text);

}  // namespace hxr4c

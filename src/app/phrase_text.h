#pragma once
// What the lower layers say in English, in the user's language: why a redraw stopped, what is
// wrong in a dimension file being imported. The text's phrase is found again among the phrases
// of its kind, translated, and its parts (a line's name, a line number) put back in their places.
// A text made of no known phrase is shown as it is.

#include <span>
#include <string>

#include "platform/platform.h"
#include "profile/profile_picture.h"

namespace hxr4c {

// `text` in the user's language when it is one of `phrases` filled in, which are translated
// under `context`.
std::string phrase_text(Platform& platform, const char* context,
                        std::span<const char* const> phrases, const std::string& text);

// Why the redraw stopped ("A1 cannot reach the nose"), or why a trim ladder cannot be made.
std::string reason_text(Platform& platform, const std::string& reason);

// Why a kite has no canopy pattern ("bridle B6 would be sewn beyond the wing tip: ..."); a piece's
// name in it is translated too.
std::string pattern_reason_text(Platform& platform, const std::string& reason);

// The profile picture's captions in the user's language: the rows' and the angle's and
// thickness's.
ProfilePicture picture_in_language(Platform& platform, ProfilePicture picture);

// What the import of a dimension file says is wrong in it ("error line 12 : expected numeric
// value").
std::string import_message_text(Platform& platform, const std::string& message);

}  // namespace hxr4c

#include "app/phrase_text.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/explore/trim_ladder.h"
#include "dimension_file/import_phrases.h"
#include "pattern/pattern_phrases.h"
#include "profile/stop_phrases.h"
#include "wing_model/phrase.h"

namespace hxr4c {

std::string phrase_text(Platform& platform, const char* context,
                        std::span<const char* const> phrases, const std::string& text) {
    for (const char* phrase : phrases) {
        if (const auto parts = phrase_parts(phrase, text)) {
            const std::vector<std::string_view> views(parts->begin(), parts->end());
            return fill_phrase(platform.translate(context, phrase), views);
        }
    }
    return text;
}

std::string reason_text(Platform& platform, const std::string& reason) {
    const std::string stop = phrase_text(platform, "hxr4c::Reason", kStopPhrases, reason);
    return stop != reason ? stop : phrase_text(platform, "hxr4c::Reason", kLadderPhrases, reason);
}

std::string pattern_reason_text(Platform& platform, const std::string& reason) {
    for (const char* phrase : kPatternPhrases) {
        if (const auto parts = phrase_parts(phrase, reason)) {
            // A piece's name is translated; a line's name or a 3D model's reason has none.
            std::vector<std::string> words;
            for (const std::string& part : *parts) {
                words.push_back(platform.translate("hxr4c::Pattern", part.c_str()));
            }
            const std::vector<std::string_view> views(words.begin(), words.end());
            return fill_phrase(platform.translate("hxr4c::Pattern", phrase), views);
        }
    }
    return reason;
}

ProfilePicture picture_in_language(Platform& platform, ProfilePicture picture) {
    for (PictureCaption& caption : picture.captions) {
        caption.text = platform.translate("hxr4c::Form", caption.text.c_str());
    }
    const std::array measures{kAoaCaption, kThicknessCaption};
    picture.aoa = phrase_text(platform, "hxr4c::Form", measures, picture.aoa);
    picture.thickness = phrase_text(platform, "hxr4c::Form", measures, picture.thickness);
    return picture;
}

std::string import_message_text(Platform& platform, const std::string& message) {
    return phrase_text(platform, "hxr4c::Import", kImportPhrases, message);
}

}  // namespace hxr4c

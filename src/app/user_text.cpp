#include "app/user_text.h"

#include <vector>

namespace hxr4c {

std::string user_text(Platform& platform, const char* english,
                      std::initializer_list<std::string_view> parts) {
    const std::string text = platform.translate("hxr4c::Message", english);
    const std::vector<std::string_view> fill(parts);
    std::string out;
    out.reserve(text.size());
    // One pass, so that a part holding "%2" is never filled in again.
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto place = static_cast<size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && place < fill.size()) {
            out += fill[place];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace hxr4c

#include "wing_model/key_filter.h"

namespace hxr4c {

int filter_key(std::string_view text, int key, char decimal_separator) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != kBackspace && key != decimal_separator) {
        return 0;
    }
    // One separator only, whatever part of the text is selected.
    if (key == decimal_separator && text.find(decimal_separator) != std::string_view::npos) {
        return 0;
    }
    return key;
}

}  // namespace hxr4c

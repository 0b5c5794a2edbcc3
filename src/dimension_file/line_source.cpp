#include "dimension_file/line_source.h"

namespace hxr4c {

std::optional<std::string_view> TextLineSource::read_line() {
    if (rest_.empty()) {
        return std::nullopt;
    }
    const size_t lf = rest_.find('\n');
    std::string_view line = rest_.substr(0, lf);
    if (lf == std::string_view::npos) {
        rest_ = {};
        return line;
    }
    rest_.remove_prefix(lf + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace hxr4c

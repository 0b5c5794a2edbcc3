#pragma once
// The message of a failed file operation, as Unix tools word it: the path, then why.

#include <string>
#include <system_error>

namespace hxr4c {

inline std::string file_reason(const std::string& path, const std::string& why) {
    return path + ": " + why;
}

inline std::string file_reason(const std::string& path, std::errc why) {
    return file_reason(path, std::make_error_code(why).message());
}

}  // namespace hxr4c

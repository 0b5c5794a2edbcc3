/*
 * Reads one value from the text of a Qt INI settings file without Qt: it scans the lines for the
 * key within the [General] section, then undoes Qt's quoting and escapes, turning \x and octal
 * codes into UTF-8.
 */
#include "platform/node/qt_settings_text.h"

#include <cstdint>

namespace hxr4c {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Encodes a code in one to three bytes; callers mask codes to 16 bits first, so no four-byte form
// is needed. For example 0xE9 becomes C3 A9.
void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Qt's escapes: \n and the other C letters, \x with hex digits (a UTF-16 unit), \ and octal.
std::optional<std::string> unescaped(std::string_view value) {
    std::string out;
    // quoted flips at each double quote, and the quotes themselves never reach the result.
    bool quoted = false;
    std::string pending_spaces;  // unquoted spaces count only between other characters
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            out += pending_spaces;
            pending_spaces.clear();
            continue;
        }
        if (!quoted && c == ',') {
            return std::nullopt;  // a list
        }
        // Leading unquoted blanks are dropped, and blanks after text are held back until something
        // else follows, so trailing ones vanish: " a b " gives "a b".
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!out.empty()) {
                pending_spaces += c;
            }
            continue;
        }
        out += pending_spaces;
        pending_spaces.clear();
        // A backslash as the very last character is kept as a plain backslash.
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const char e = value[++i];
        switch (e) {
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'v': out += '\v'; break;
            case 'x': {
                std::uint32_t code = 0;
                // Every following hex digit is taken, then only the low 16 bits are kept: \x41
                // gives "A", and so does \x10041.
                while (i + 1 < value.size() && hex_digit(value[i + 1]) >= 0) {
                    code = code * 16 + static_cast<std::uint32_t>(hex_digit(value[++i]));
                }
                append_utf8(out, code & 0xFFFF);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    std::uint32_t code = static_cast<std::uint32_t>(e - '0');
                    // Octal digits run on the same way: \101 is 1*64+0*8+1 = 65, giving "A".
                    while (i + 1 < value.size() && value[i + 1] >= '0' && value[i + 1] <= '7') {
                        code = code * 8 + static_cast<std::uint32_t>(value[++i] - '0');
                    }
                    append_utf8(out, code & 0xFFFF);
                } else {
                    out += e;  // \" \' \? \\ and any other
                }
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> qt_settings_value(std::string_view file, std::string_view key) {
    bool general = true;  // keys before any section belong to [General]
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        // The last line need not end in a newline.
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Any section header turns matching off unless it is exactly [General].
        if (line.starts_with('[')) {
            general = line == "[General]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!general || eq == std::string_view::npos) {
            continue;
        }
        // Only spaces before the '=' are trimmed, not leading ones; the name must equal the key
        // exactly, and the first match wins.
        std::string_view name = line.substr(0, eq);
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
        if (name == key) {
            // This gives nullopt for an unquoted comma list, just as a key that is never found
            // does.
            return unescaped(line.substr(eq + 1));
        }
    }
    return std::nullopt;
}

}  // namespace hxr4c

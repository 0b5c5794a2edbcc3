#pragma once
// Where the dimension reader takes its lines from.

#include <optional>
#include <string_view>

namespace hxr4c {

class LineSource {
public:
    // The next line without its line end; nothing past the last line.
    virtual std::optional<std::string_view> read_line() = 0;

protected:
    ~LineSource() = default;
};

// The lines of a file held in memory. A line ends at LF; a CR just before the LF belongs to the
// line end, so both CR LF and bare LF files read alike. A CR anywhere else is an ordinary
// character: a file with old CR-only line ends is one long line, which the signature check then
// refuses with its message. The last line needs no line end; nothing follows a final line end.
// The returned views point into `bytes`, which must outlive the source.
class TextLineSource final : public LineSource {
public:
    explicit TextLineSource(std::string_view bytes) : rest_(bytes) {}
    std::optional<std::string_view> read_line() override;

private:
    std::string_view rest_;
};

}  // namespace hxr4c

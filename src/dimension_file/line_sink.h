#pragma once
// Where the dimension writer puts its lines. Every line ends with CR LF, the last one included.

#include <string>
#include <string_view>

namespace hxr4c {

class LineSink {
public:
    // Writes `text` and its line end; false when the line could not be written.
    virtual bool write_line(std::string_view text) = 0;

protected:
    ~LineSink() = default;
};

// Collects the lines in memory, so that a file is saved whole or not at all.
class StringLineSink final : public LineSink {
public:
    // Room for a whole dimension file (about 2.5 KB) from the start.
    StringLineSink() { bytes_.reserve(4096); }

    bool write_line(std::string_view text) override {
        bytes_.append(text);
        bytes_.append("\r\n");
        return true;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace hxr4c

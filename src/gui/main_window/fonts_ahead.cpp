#include "gui/main_window/fonts_ahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace hxr4c {

namespace {

// The reading's thread, joined by wait_for_fonts(), or as the program ends if it ended before a
// window waited for it.
struct FontReader {
    std::thread thread;

    FontReader() = default;
    FontReader(const FontReader&) = delete;
    FontReader& operator=(const FontReader&) = delete;
    ~FontReader() { wait(); }

    void wait() {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

FontReader& font_reader() {
    static FontReader reader;
    return reader;
}

}  // namespace

void read_fonts_ahead() {
    FontReader& reader = font_reader();
    if (reader.thread.joinable()) {
        return;
    }
    try {
        // FcInit loads the configuration fontconfig keeps for the whole process, the one Qt's
        // font database then asks for.
        reader.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the fonts on the window's thread, as without this.
    }
}

void wait_for_fonts() { font_reader().wait(); }

}  // namespace hxr4c

#include "app/commands/window_commands.h"

namespace hxr4c {

void Copy_Click(const Calculator& /*calculator*/, Platform& platform) {
    if (!platform.copy_window_picture()) {
        platform.message("The picture of the window could not be copied to the clipboard.");
    }
}

void menu_help(const Calculator& calculator, Platform& platform) {
    const std::string& page = calculator.kite().model.help_file;
    if (!platform.show_help(page)) {
        platform.message("The help page " + page + " could not be read.");
    }
}

}  // namespace hxr4c

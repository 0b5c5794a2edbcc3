#include "app/commands/window_commands.h"

#include "app/user_text.h"

namespace hxr4c {

void Copy_Click(const Calculator& /*calculator*/, Platform& platform) {
    if (!platform.copy_window_picture()) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The picture of the window could not be copied to the clipboard.")));
    }
}

void menu_help(const Calculator& calculator, Platform& platform) {
    const std::string& page = calculator.kite().model.help_file;
    if (!platform.show_help(page)) {
        platform.message(user_text(
            platform, HXR4C_TRANSLATABLE("hxr4c::Message", "The help page %1 could not be read."),
            {page}));
    }
}

}  // namespace hxr4c

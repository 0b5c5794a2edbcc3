#include "app/commands/buying_list_files.h"

#include "app/commands/fabric_layout_files.h"
#include "app/commands/file_kinds.h"
#include "app/commands/loads_files.h"
#include "app/phrase_text.h"
#include "app/user_text.h"
#include "loads/buying_list.h"
#include "pattern/pattern_failure.h"
#include "workshop/cutting_list.h"

namespace hxr4c {

bool save_buying_list(const Calculator& calculator, Platform& platform, const std::string& path) {
    const Materials materials = platform.materials();
    const auto loads = calculator_loads(calculator, platform, materials);
    if (const auto* reason = std::get_if<std::string>(&loads)) {
        platform.message(
            *reason + " " +
            user_text(platform, HXR4C_TRANSLATABLE("hxr4c::Message", "No file was written.")));
        return false;
    }
    std::string bytes;
    try {
        const CuttingList list = make_cutting_list(calculator.kite(), calculator.results(),
                                                   platform.workshop_settings(), {});
        const FabricLayout layout = fabric_layout(calculator, platform, roll_settings(platform));
        bytes = buying_list_csv(buying_list(std::get<KiteLoads>(loads), list, layout, materials),
                                calculator.kite().mark.symbol());
    } catch (const PatternFailure& failure) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The fabric layout could not be made for this kite: %1. No file "
                               "was written."),
            {pattern_reason_text(platform, failure.what())}));
        return false;
    }
    if (const FileError error = platform.save_file(path, bytes)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The buying list could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

void buying_list_Click(const Calculator& calculator, Platform& platform) {
    const auto chosen = platform.choose_file(proposed_file_dialog(
        platform, FileKind::buying_list, true, file_kind(FileKind::buying_list).proposed_name));
    if (chosen) {
        save_buying_list(calculator, platform, chosen->path);
    }
}

}  // namespace hxr4c

#include "app/commands/buying_list_files.h"

#include <optional>
#include <string_view>

#include "app/commands/fabric_layout_files.h"
#include "app/commands/file_kinds.h"
#include "app/commands/loads_files.h"
#include "app/phrase_text.h"
#include "app/user_text.h"
#include "loads/buying_list.h"
#include "pattern/pattern_failure.h"
#include "workshop/cutting_list.h"

namespace hxr4c {

namespace {

std::string names_neither(Platform& platform, const std::string& path) {
    return user_text(
        platform,
        HXR4C_TRANSLATABLE("hxr4c::Message",
                           "A buying list is saved as .csv or .pdf: %1 names neither."),
        {path});
}

// The list's bytes in the format `extension` names; nothing, after its message, when the list
// cannot be made.
std::optional<std::string> buying_list_bytes(const Calculator& calculator, Platform& platform,
                                             std::string_view extension) {
    const Materials materials = platform.materials();
    const auto loads = calculator_loads(calculator, platform, materials);
    if (const auto* reason = std::get_if<std::string>(&loads)) {
        platform.message(
            *reason + " " +
            user_text(platform, HXR4C_TRANSLATABLE("hxr4c::Message", "No file was written.")));
        return std::nullopt;
    }
    try {
        const CuttingList list = make_cutting_list(calculator.kite(), calculator.results(),
                                                   platform.workshop_settings(), {});
        const FabricLayout layout = fabric_layout(calculator, platform, roll_settings(platform));
        const BuyingList bought = buying_list(std::get<KiteLoads>(loads), list, layout, materials);
        const char mark = calculator.kite().mark.symbol();
        if (extension == ".csv") {
            return buying_list_csv(bought, mark);
        }
        auto printed = platform.print_buying_list(bought, layout.drawing, mark);
        if (!printed) {
            platform.message(user_text(
                platform, HXR4C_TRANSLATABLE("hxr4c::Message",
                                             "The buying list could not be printed to PDF here. "
                                             "No file was written.")));
        }
        return printed;
    } catch (const PatternFailure& failure) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The fabric layout could not be made for this kite: %1. No file "
                               "was written."),
            {pattern_reason_text(platform, failure.what())}));
        return std::nullopt;
    }
}

}  // namespace

bool save_buying_list(const Calculator& calculator, Platform& platform, const std::string& path) {
    const auto format = format_named_by(FileKind::buying_list, path);
    if (!format) {
        platform.message(names_neither(platform, path));
        return false;
    }
    const auto bytes = buying_list_bytes(calculator, platform, format->extension);
    if (!bytes) {
        return false;
    }
    if (const FileError error = platform.save_file(path, *bytes)) {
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
    if (!chosen) {
        return;
    }
    std::string path = chosen->path;
    if (!take_format(FileKind::buying_list, path, chosen->filter_index)) {
        platform.message(names_neither(platform, path));
        return;
    }
    save_buying_list(calculator, platform, path);
}

}  // namespace hxr4c

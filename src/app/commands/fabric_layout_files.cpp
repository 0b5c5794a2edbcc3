#include "app/commands/fabric_layout_files.h"

#include "app/phrase_text.h"
#include "app/user_text.h"
#include "pattern/dxf_file.h"
#include "pattern/pattern_failure.h"
#include "pattern/svg_file.h"

namespace hxr4c {

RollSettings roll_settings(Platform& platform) {
    const Materials materials = platform.materials();
    RollSettings roll;
    roll.width_mm = materials.roll_width_cm * 10;
    roll.spare = materials.spare_percent / 100;
    roll.join_allowance_mm = materials.joining_seam_mm;
    return roll;
}

FabricLayout fabric_layout(const Calculator& calculator, Platform& platform,
                           const RollSettings& roll) {
    return lay_on_roll(canopy_pattern(calculator, platform), roll, translation_of(platform));
}

bool save_fabric_layout(const Calculator& calculator, Platform& platform, const std::string& path,
                        PatternFormat format, const RollSettings& roll) {
    // Made whole in memory first: a kite without a layout leaves any file as it was.
    std::string bytes;
    try {
        const FabricLayout layout = fabric_layout(calculator, platform, roll);
        switch (format) {
            case PatternFormat::dxf: bytes = pattern_dxf(layout.drawing); break;
            case PatternFormat::svg: bytes = pattern_svg(layout.drawing); break;
            case PatternFormat::pdf: {
                auto printed = platform.print_pattern(layout.drawing, Paper::sheet);
                if (!printed) {
                    platform.message(user_text(
                        platform,
                        HXR4C_TRANSLATABLE("hxr4c::Message",
                                           "The fabric layout could not be printed to PDF here.")));
                    return false;
                }
                bytes = std::move(*printed);
            }
        }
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
            HXR4C_TRANSLATABLE("hxr4c::Message", "The fabric layout could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

void fabric_layout_Click(const Calculator& calculator, Platform& platform) {
    const auto chosen = platform.choose_file(proposed_file_dialog(
        platform, FileKind::fabric_layout, true, file_kind(FileKind::fabric_layout).proposed_name));
    if (!chosen) {
        return;
    }
    const auto format = format_chosen(FileKind::fabric_layout, chosen->path, chosen->filter_index);
    save_fabric_layout(calculator, platform, chosen->path,
                       format ? pattern_format(*format) : PatternFormat::svg,
                       roll_settings(platform));
}

}  // namespace hxr4c

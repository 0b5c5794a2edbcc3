#include "app/commands/canopy_pattern_files.h"

#include "app/commands/fabric_layout_files.h"
#include "app/phrase_text.h"
#include "app/user_text.h"
#include "pattern/canopy_pattern.h"
#include "pattern/dxf_file.h"
#include "pattern/pattern_failure.h"
#include "pattern/roll_strips.h"
#include "pattern/svg_file.h"

namespace hxr4c {

Pattern canopy_pattern(const Calculator& calculator, Platform& platform, bool in_strips) {
    Pattern pattern = canopy_pattern(calculator.kite(), calculator.results(),
                                     platform.workshop_settings().canopy, translation_of(platform));
    if (in_strips) {
        const RollSettings roll = roll_settings(platform);
        split_for_roll(pattern, {roll.width_mm, roll.join_allowance_mm}, translation_of(platform));
    }
    return pattern;
}

std::string pattern_failure_message(Platform& platform, const std::string& reason) {
    return user_text(platform,
                     HXR4C_TRANSLATABLE("hxr4c::Message",
                                        "The canopy pattern could not be made for this kite: %1. "
                                        "No file was written."),
                     {pattern_reason_text(platform, reason)});
}

PatternFormat pattern_format(const FileFormat& format) {
    return format.extension == ".svg"   ? PatternFormat::svg
           : format.extension == ".pdf" ? PatternFormat::pdf
                                        : PatternFormat::dxf;
}

bool save_canopy_pattern(const Calculator& calculator, Platform& platform, const std::string& path,
                         PatternFormat format, std::optional<Paper> paper, bool in_strips) {
    // The whole file is made in memory first: a kite without a pattern leaves any file as it was.
    std::string bytes;
    try {
        const Pattern pattern = canopy_pattern(calculator, platform, in_strips);
        switch (format) {
            case PatternFormat::dxf: bytes = pattern_dxf(pattern); break;
            case PatternFormat::svg: bytes = pattern_svg(pattern); break;
            case PatternFormat::pdf: {
                auto printed = platform.print_pattern(pattern, paper);
                if (!printed) {
                    platform.message(user_text(
                        platform, HXR4C_TRANSLATABLE(
                                      "hxr4c::Message",
                                      "The canopy pattern could not be printed to PDF here.")));
                    return false;
                }
                bytes = std::move(*printed);
            }
        }
    } catch (const PatternFailure& failure) {
        platform.message(pattern_failure_message(platform, failure.what()));
        return false;
    }
    if (const FileError error = platform.save_file(path, bytes)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The canopy pattern could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

std::optional<std::string> save_canopy_pattern_Click(const Calculator& calculator,
                                                     Platform& platform, std::optional<Paper> paper,
                                                     bool in_strips) {
    const auto chosen = platform.choose_file(
        proposed_file_dialog(platform, FileKind::canopy_pattern, true,
                             file_kind(FileKind::canopy_pattern).proposed_name));
    if (!chosen) {
        return std::nullopt;
    }
    const auto format = format_chosen(FileKind::canopy_pattern, chosen->path, chosen->filter_index);
    if (!save_canopy_pattern(calculator, platform, chosen->path,
                             format ? pattern_format(*format) : PatternFormat::pdf, paper,
                             in_strips)) {
        return std::nullopt;
    }
    return chosen->path;
}

}  // namespace hxr4c

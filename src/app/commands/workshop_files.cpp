#include "app/commands/workshop_files.h"

#include <ctime>

#include "app/explore/cutting_list_ladders.h"
#include "app/phrase_text.h"
#include "app/user_text.h"
#include "loads/loads_csv.h"
#include "pattern/pattern_failure.h"
#include "version.h"
#include "vrml_export/model_failure.h"
#include "wing_model/run_failure.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c {

namespace {

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

std::string list_names_neither(Platform& platform, const std::string& path) {
    return user_text(
        platform,
        HXR4C_TRANSLATABLE("hxr4c::Message",
                           "A cutting list is saved as .csv or .pdf: %1 names neither."),
        {path});
}

}  // namespace

ProfilePicture profile_picture(const Calculator& calculator) {
    return profile_picture(calculator.kite().form, calculator.picture());
}

void profile_picture_Click(const Calculator& calculator, Platform& platform) {
    const auto chosen = platform.choose_file(
        proposed_file_dialog(platform, FileKind::profile_picture, true,
                             file_kind(FileKind::profile_picture).proposed_name));
    if (!chosen) {
        return;
    }
    std::string path = chosen->path;
    const auto format = take_format(FileKind::profile_picture, path, chosen->filter_index);
    if (!format) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "A profile picture is saved as .svg or .png: %1 names neither."),
            {path}));
        return;
    }
    save_profile_picture(calculator, platform, path, picture_format(*format));
}

PictureFormat picture_format(const FileFormat& format) {
    return format.extension == ".svg" ? PictureFormat::svg : PictureFormat::png;
}

bool save_profile_picture(const Calculator& calculator, Platform& platform, const std::string& path,
                          PictureFormat format) {
    const auto bytes = platform.draw_profile_picture(
        picture_in_language(platform, profile_picture(calculator)), format);
    if (!bytes) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The profile picture could not be drawn. No file was written.")));
        return false;
    }
    if (const FileError error = platform.save_file(path, *bytes)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The profile picture could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

CuttingList cutting_list(const Calculator& calculator, const WorkshopSettings& settings,
                         const std::optional<Materials>& materials) {
    CuttingList list = make_cutting_list(
        calculator.kite(), calculator.results(), settings,
        {HXR4C_TRANSLATABLE("hxr4c::CuttingList", "Kestrin Para Wing (model 4C) calculator"),
         kVersionText, today()});
    list.ladders = cutting_list_ladders(calculator);
    if (materials) {
        try {
            add_loads(list, kite_loads(calculator.kite(), calculator.results(), list,
                                       settings.canopy, *materials));
        } catch (const ModelFailure&) {
            // No 3D model to share the pull by: the two columns stay empty.
        } catch (const PatternFailure&) {
        }
    }
    return list;
}

void cutting_list_Click(const Calculator& calculator, Platform& platform) {
    const auto chosen = platform.choose_file(proposed_file_dialog(
        platform, FileKind::cutting_list, true, file_kind(FileKind::cutting_list).proposed_name));
    if (!chosen) {
        return;
    }
    std::string path = chosen->path;
    if (!take_format(FileKind::cutting_list, path, chosen->filter_index)) {
        platform.message(list_names_neither(platform, path));
        return;
    }
    save_cutting_list(calculator, platform, path, platform.workshop_settings());
}

bool save_cutting_list(const Calculator& calculator, Platform& platform, const std::string& path,
                       const WorkshopSettings& settings) {
    const auto format = format_named_by(FileKind::cutting_list, path);
    if (!format) {
        platform.message(list_names_neither(platform, path));
        return false;
    }
    if (!calculator.kite().form.standard_bridling() && !calculator.run_complete()) {
        // A secondary's length comes from the solved profile: none is known for this kite.
        platform.message(user_text(
            platform, HXR4C_TRANSLATABLE("hxr4c::Message",
                                         "The profiles of this kite could not be solved in cascade "
                                         "bridling, so its secondary lengths are not "
                                         "known. No cutting list was written.")));
        return false;
    }
    std::optional<std::string> bytes;
    try {
        CuttingList list = cutting_list(calculator, settings, platform.materials());
        // The ladders' reasons in the user's language, as the rest of the list.
        for (TrimSection& ladder : list.ladders) {
            ladder.missing = reason_text(platform, ladder.missing);
            for (TrimRung& rung : ladder.rungs) {
                rung.stop_reason = reason_text(platform, rung.stop_reason);
            }
        }
        bytes = format->extension == ".csv"
                    ? cutting_list_csv(list, translation_of(platform))
                    : platform.print_cutting_list(
                          list, picture_in_language(platform, profile_picture(calculator)));
    } catch (const RunFailure&) {
        bytes.reset();
    }
    if (!bytes) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The cutting list could not be made. No file was written.")));
        return false;
    }
    if (const FileError error = platform.save_file(path, *bytes)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The cutting list could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

}  // namespace hxr4c

// What the batch tool under node does differently from the native one: no painter (the profile
// picture, the cutting list's, the buying list's and the canopy pattern's PDFs are Qt's), the
// translations from the compiled table, the decimal mark from the locale's name, and the line
// ends the window keeps read from its settings file.

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/batch/batch_platform.h"
#include "platform/files/file_read.h"
#include "platform/node/plain_translation.h"
#include "platform/node/qt_settings_text.h"

namespace hxr4c {

namespace {

// The decimal mark of the locale LC_ALL, LC_NUMERIC or LANG names, where the machine has that
// locale (`locale -a`), as the C library finds it; "." for C and for a locale it lacks.
// clang-format off
EM_JS(int, locale_decimal_mark, (), {
    const env = process.env;
    const name = env.LC_ALL || env.LC_NUMERIC || env.LANG || "";
    const base = name.split("@")[0];
    const tag = base.split(".")[0];
    if (tag === "" || tag === "C" || tag === "POSIX") {
        return 46;
    }
    try {
        const installed = require("child_process")
            .execFileSync("locale", ["-a"], {encoding: "utf8", stdio: ["ignore", "pipe", "ignore"]})
            .split("\n");
        // The C library writes a locale's code set in lower case without dashes: "de_DE.utf8".
        const normal = (text) => {
            const [language, codeset] = text.split(".");
            return codeset === undefined ? language
                                         : language + "." + codeset.toLowerCase().replace(/-/g, "");
        };
        if (!installed.some((entry) => normal(entry) === normal(base))) {
            return 46;
        }
    } catch (e) {
        // No `locale` to ask: the locale's own mark.
    }
    try {
        const part = new Intl.NumberFormat(tag.replace(/_/g, "-"))
                         .formatToParts(1.5)
                         .find((p) => p.type === "decimal");
        return part !== undefined && part.value === "," ? 44 : 46;
    } catch (e) {
        return 46;
    }
});
// clang-format on

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The desktop's languages as Qt finds them: LANGUAGE's list, else the one of LC_ALL,
// LC_MESSAGES or LANG.
std::vector<std::string> desktop_languages() {
    std::vector<std::string> tags;
    const std::string list = environment("LANGUAGE");
    if (list.empty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (std::string value = environment(name); !value.empty()) {
                tags.push_back(std::move(value));
                break;
            }
        }
        return tags;
    }
    for (std::size_t from = 0;;) {
        const std::size_t colon = list.find(':', from);
        tags.push_back(list.substr(from, colon - from));
        if (colon == std::string::npos) {
            return tags;
        }
        from = colon + 1;
    }
}

// Where QSettings keeps the window's line ends ("hxr4c", "workshop").
std::string workshop_settings_path() {
    std::string folder = environment("XDG_CONFIG_HOME");
    if (folder.empty()) {
        folder = environment("HOME") + "/.config";
    }
    return folder + "/hxr4c/workshop.conf";
}

// Said on stderr, and counted in `failed` as a file not written, so that the tool ends with
// status 1.
void no_painter(std::ostream& err, bool& failed, const char* what) {
    failed = true;
    err << "message: " << what
        << " needs Qt's painter, which the batch tool under node does not have: use the native "
           "hxr4c.\n";
}

}  // namespace

char machine_decimal_mark() { return static_cast<char>(locale_decimal_mark()); }

Translation desktop_translation() { return translation_into(spoken_language(desktop_languages())); }

std::optional<std::string> BatchPlatform::draw_profile_picture(const ProfilePicture&,
                                                               PictureFormat format) {
    no_painter(
        err_, file_failed_,
        format == PictureFormat::svg ? "The profile picture as SVG" : "The profile picture as PNG");
    return std::nullopt;
}

std::optional<std::string> BatchPlatform::print_cutting_list(const CuttingList&,
                                                             const ProfilePicture&) {
    no_painter(err_, file_failed_, "The cutting list as PDF");
    return std::nullopt;
}

std::optional<std::string> BatchPlatform::print_buying_list(const BuyingList&, const Pattern&,
                                                            char) {
    no_painter(err_, file_failed_, "The buying list as PDF");
    return std::nullopt;
}

std::optional<std::string> BatchPlatform::print_pattern(const Pattern&, std::optional<Paper>) {
    no_painter(err_, file_failed_, "The canopy pattern as PDF");
    return std::nullopt;
}

namespace {

// The text the window keeps under `key` in its settings file; empty when there is none.
std::string kept_text(const char* key) {
    std::string bytes;
    if (read_whole_file(workshop_settings_path(), bytes, SpecialFiles::refuse)) {
        return {};
    }
    return qt_settings_value(bytes, key).value_or("");
}

}  // namespace

Materials BatchPlatform::materials() {
    if (materials_) {
        return *materials_;
    }
    const auto parsed = parse_materials(kept_text("materials"));
    const auto* materials = std::get_if<Materials>(&parsed);
    return materials != nullptr ? *materials : Materials{};
}

WorkshopSettings BatchPlatform::workshop_settings() {
    if (settings_) {
        return *settings_;
    }
    const auto parsed = parse_workshop_settings(kept_text("line_ends"));
    // Settings spoiled by hand are forgotten rather than half used.
    const auto* settings = std::get_if<WorkshopSettings>(&parsed);
    return settings != nullptr ? *settings : WorkshopSettings{};
}

}  // namespace hxr4c

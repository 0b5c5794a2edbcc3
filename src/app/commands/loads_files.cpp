#include "app/commands/loads_files.h"

#include <string_view>

#include "app/phrase_text.h"
#include "app/user_text.h"
#include "loads/loads_csv.h"
#include "pattern/pattern_failure.h"
#include "vrml_export/model_failure.h"
#include "wing_model/phrase.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

constexpr const char* kNoLoads =
    HXR4C_TRANSLATABLE("hxr4c::Message", "The loads need the kite's 3D model and pattern: %1.");

std::string in_language(Platform& platform, const Said& said) {
    std::vector<std::string> parts = said.parts;
    // A line's name is its letters and number in every language; the flying line and the
    // handle are words.
    // By the words, not the pointer: two copies of one literal need not share an address.
    if (std::string_view(said.phrase) == loads_phrase::kTooWeak && !parts.empty()) {
        if (parts[0] == kFlyingLine) {
            parts[0] = platform.translate("hxr4c::Loads", kFlyingLine);
        } else if (parts[0] == "handle") {
            parts[0] = platform.translate("hxr4c::CuttingList", "handle");
        }
    }
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    return fill_phrase(platform.translate("hxr4c::Loads", said.phrase), views);
}

}  // namespace

std::variant<KiteLoads, std::string> calculator_loads(const Calculator& calculator,
                                                      Platform& platform,
                                                      const Materials& materials) {
    try {
        const WorkshopSettings settings = platform.workshop_settings();
        const CuttingList list =
            make_cutting_list(calculator.kite(), calculator.results(), settings, {});
        return kite_loads(calculator.kite(), calculator.results(), list, settings.canopy,
                          materials);
    } catch (const ModelFailure& failure) {
        return user_text(platform, kNoLoads, {failure.what()});
    } catch (const PatternFailure& failure) {
        return user_text(platform, kNoLoads, {pattern_reason_text(platform, failure.what())});
    } catch (const RunFailure& failure) {
        return user_text(platform, kNoLoads, {failure.what()});
    }
}

LoadsGlance loads_glance(const Calculator& calculator, Platform& platform) {
    const auto loads = calculator_loads(calculator, platform, platform.materials());
    if (const auto* reason = std::get_if<std::string>(&loads)) {
        return {*reason, false};
    }
    const KiteLoads& found = std::get<KiteLoads>(loads);
    const char mark = calculator.kite().mark.symbol();
    LoadsGlance shown{in_language(platform, glance(found, mark)), false};
    for (const Said& said : too_weak_lines(found, mark)) {
        shown.text += " · " + in_language(platform, said);
        shown.red = true;
    }
    return shown;
}

bool save_loads(const Calculator& calculator, Platform& platform, const std::string& path) {
    const auto loads = calculator_loads(calculator, platform, platform.materials());
    if (const auto* reason = std::get_if<std::string>(&loads)) {
        platform.message(
            *reason + " " +
            user_text(platform, HXR4C_TRANSLATABLE("hxr4c::Message", "No file was written.")));
        return false;
    }
    const KiteLoads& found = std::get<KiteLoads>(loads);
    const char mark = calculator.kite().mark.symbol();
    for (const Said& said : too_weak_lines(found, mark)) {
        platform.message(in_language(platform, said));
    }
    if (const FileError error = platform.save_file(path, loads_csv(found, mark))) {
        platform.message(user_text(
            platform, HXR4C_TRANSLATABLE("hxr4c::Message", "The loads could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

}  // namespace hxr4c

#include "app/explore/other_kite.h"

#include "app/commands/file_kinds.h"
#include "app/explore/kite_copy.h"
#include "app/phrase_text.h"
#include "app/state_file.h"
#include "app/user_text.h"

namespace hxr4c {

std::optional<OtherKite> read_other_dimension_file(const Calculator& calculator, Platform& platform,
                                                   const ChosenFile& file) {
    std::string bytes;
    if (const FileError error = platform.read_file(file.path, bytes)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The dimension file could not be read: %1"),
            {*error}));
        return std::nullopt;
    }
    OtherKite other;
    other.name = file.title;
    KiteCopy copy(calculator);
    const bool complete = copy.import_text(file.title, std::move(bytes), other.messages);
    if (!complete) {
        for (const std::string& said : other.messages) {
            platform.message(import_message_text(platform, said));
        }
        if (other.messages.empty()) {
            platform.message(user_text(
                platform,
                HXR4C_TRANSLATABLE("hxr4c::Message",
                                   "The dimension file %1 ends before its last dimension."),
                {file.title}));
        }
        return std::nullopt;
    }
    other.state = copy.calculator().state();
    // The lengths measured on the built kite stay with it, as after an import.
    other.state.measured = calculator.measured_lengths();
    return other;
}

std::optional<OtherKite> choose_other_dimension_file(const Calculator& calculator,
                                                     Platform& platform) {
    const auto chosen =
        platform.choose_file(proposed_file_dialog(platform, FileKind::dimensions, false, {}));
    if (!chosen) {
        return std::nullopt;
    }
    return read_other_dimension_file(calculator, platform, *chosen);
}

std::optional<OtherKite> read_other_kept_kite(const Calculator& calculator, Platform& platform,
                                              const std::string& path, std::string name) {
    std::string bytes;
    if (const FileError error = platform.read_file(path, bytes)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The kept kite %1 could not be read: %2"),
            {path, *error}));
        return std::nullopt;
    }
    auto read = read_state_text(bytes, calculator.kite().mark);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        platform.message(user_text(
            platform,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The kept kite %1 was not restored: %2."),
            {path, *reason}));
        return std::nullopt;
    }
    return OtherKite{std::move(name), std::get<CalculatorState>(std::move(read)), {}};
}

OtherKite kite_before_changes(const Calculator& calculator) {
    CalculatorState state =
        calculator.before_changes().model ? calculator.before_changes() : calculator.state();
    state.measured = calculator.measured_lengths();
    state.typing.reset();
    return OtherKite{kBeforeChanges, std::move(state), {}};
}

KiteComparison compare_with(const Calculator& calculator, const std::string& this_name,
                            const OtherKite& other, const WorkshopSettings& settings,
                            bool swapped) {
    const KiteCopy copy(calculator.kite().mark, other.state);
    return swapped ? compare_kites(copy.calculator(), other.name, calculator, this_name, settings)
                   : compare_kites(calculator, this_name, copy.calculator(), other.name, settings);
}

bool save_comparison_csv(Platform& platform, const KiteComparison& comparison) {
    const FileKindInfo& kind = file_kind(FileKind::comparison);
    const auto chosen = platform.choose_file(
        proposed_file_dialog(platform, FileKind::comparison, true, kind.proposed_name));
    if (!chosen) {
        return false;
    }
    if (const FileError error = platform.save_file(chosen->path, comparison_csv(comparison))) {
        platform.message(user_text(
            platform, HXR4C_TRANSLATABLE("hxr4c::Message", "The table could not be written: %1"),
            {*error}));
        return false;
    }
    return true;
}

}  // namespace hxr4c

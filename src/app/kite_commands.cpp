// The commands that change the kite itself, each ending in a step of the history: export and
// import of the dimension file (the export names the file in the caption) and sizing the kite by
// its surface.

#include <string_view>

#include "app/calculator.h"
#include "app/commands/file_kinds.h"
#include "app/phrase_text.h"
#include "app/user_text.h"
#include "dimension_file/fixed_texts.h"
#include "dimension_file/line_sink.h"
#include "dimension_file/line_source.h"
#include "dimension_file/reader.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"
#include "wing_model/number_text.h"
#include "wing_model/run_failure.h"
#include "wing_model/surface_size.h"

namespace hxr4c {

void Calculator::export_Click() {
    record_step();
    if (const auto chosen = platform_.choose_file(
            proposed_file_dialog(platform_, FileKind::dimensions, true,
                                 file_kind(FileKind::dimensions).proposed_name))) {
        export_file(*chosen);
    }
}

void Calculator::export_file(const ChosenFile& file) {
    record_step();
    // The whole file is built first and saved in one piece, so that a failure never leaves a
    // half-written file in place of a good one.
    StringLineSink sink;
    try {
        if (!write_dimension_file(sink, take_snapshot(kite_, results_))) {
            return;
        }
    } catch (const RunFailure&) {
        return;
    }
    if (const FileError error = platform_.save_file(file.path, sink.bytes())) {
        platform_.message(user_text(
            platform_,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The dimension file could not be written: %1"),
            {*error}));
        return;
    }
    platform_.dimension_file_used(file.path);
    kite_.form.caption = std::string(kFileCaptionPrefix) + file.title;
    // Saving changes no dimension of the kite: the caption naming the file belongs to the step
    // the kite is in, and Undo goes back past it to the step before.
    amend_step();
    keep_file_kite();
    before_changes_ = history_.current();
}

void Calculator::import_Click() {
    const auto chosen =
        platform_.choose_file(proposed_file_dialog(platform_, FileKind::dimensions, false, {}));
    if (chosen) {
        import_file(*chosen);
    }
}

bool Calculator::import_file(const ChosenFile& file) {
    // A field typed into and not yet left is left first, as before every menu command: its change
    // is a step of its own before the file's kite.
    leave_pending_field();
    record_step();
    std::string bytes;
    if (const FileError error = platform_.read_file(file.path, bytes)) {
        platform_.message(user_text(
            platform_,
            HXR4C_TRANSLATABLE("hxr4c::Message", "The dimension file could not be read: %1"),
            {*error}));
        return false;
    }
    platform_.dimension_file_used(file.path);
    // An imported kite's rows have no profile of their own yet to aim a fit at.
    targets_.forget();
    fit_shown_.clear();
    TextLineSource source(bytes);
    const ReadOutcome outcome =
        read_dimension_file(source, kite_, file.title, [this](const std::string& text) {
            platform_.message(import_message_text(platform_, text));
        });
    record_step();
    keep_file_kite();
    before_changes_ = history_.current();
    return outcome == ReadOutcome::complete;
}

void Calculator::keep_file_kite() {
    // An import stopped before its end names no file: the kite is not the file's.
    if (!kite_.form.caption.starts_with(kFileCaptionPrefix)) {
        return;
    }
    try {
        file_kite_ = FileKite{kite_.form.caption, take_snapshot(kite_, results_)};
    } catch (const RunFailure&) {
        file_kite_.reset();
    }
}

bool Calculator::changed_since_file() const {
    if (!kite_.form.caption.starts_with(kFileCaptionPrefix)) {
        return false;
    }
    if (!file_kite_ || file_kite_->caption != kite_.form.caption) {
        return true;
    }
    // A bridle's typed length reaches the kite's numbers only as its field is left: another
    // number typed is a change already.
    if (typing_) {
        const std::string& kept = history_.current().form->field(typing_->id).text;
        const char mark = kite_.mark.symbol();
        const auto typed = parse_number(typing_->text, mark);
        const auto before = parse_number(kept, mark);
        if (typed && before ? *typed != *before : typing_->text != kept) {
            return true;
        }
    }
    try {
        return !(take_snapshot(kite_, results_) == file_kite_->kite);
    } catch (const RunFailure&) {
        return true;
    }
}

bool Calculator::size_for_surface(const std::string& surface_m2) {
    const TextField& A = kite_.form.field({FieldName::A});
    if (!A.enabled || !A.visible) {
        platform_.message(user_text(
            platform_,
            HXR4C_TRANSLATABLE("hxr4c::Message",
                               "The master size A can be changed in standard bridling only.")));
        return false;
    }
    const auto surface = parse_number(surface_m2, kite_.mark.symbol());
    const auto a = surface ? master_size_for_surface(*surface, kite_.model, kite_.mark.symbol())
                           : std::nullopt;
    if (!a) {
        platform_.message(
            user_text(platform_,
                      HXR4C_TRANSLATABLE("hxr4c::Message",
                                         "No master size gives a surface of \"%1\" m². "
                                         "Enter a surface greater than 0."),
                      {surface_m2}));
        return false;
    }
    // As the user types a new size and leaves the field.
    edit({FieldName::A}, kite_.format(*a));
    leave({FieldName::A});
    return true;
}

}  // namespace hxr4c

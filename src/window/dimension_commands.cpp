// The File menu commands that write and read the dimension file.

#include "dimension_file/layout.h"
#include "dimension_file/line_sink.h"
#include "dimension_file/line_source.h"
#include "dimension_file/reader.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"
#include "window/calculator.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

FileDialogRequest dimension_dialog(bool save) {
    FileDialogRequest request;
    request.save = save;
    request.title = save ? kExportTitle : kImportTitle;
    request.filter = kDimensionFilter;
    request.filter_index = kDimensionFilterIndex;
    return request;
}

}  // namespace

void Calculator::export_Click() {
    const auto chosen = platform_.choose_file(dimension_dialog(true));
    if (!chosen) {
        return;
    }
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
    if (const FileError error = platform_.save_file(chosen->path, sink.bytes())) {
        platform_.message("The dimension file could not be written: " + *error);
        return;
    }
    kite_.form.caption = std::string(kFileCaptionPrefix) + chosen->title;
}

void Calculator::import_Click() {
    const auto chosen = platform_.choose_file(dimension_dialog(false));
    if (chosen) {
        import_file(*chosen);
    }
}

void Calculator::import_file(const ChosenFile& file) {
    std::string bytes;
    if (const FileError error = platform_.read_file(file.path, bytes)) {
        platform_.message("The dimension file could not be read: " + *error);
        return;
    }
    TextLineSource source(bytes);
    read_dimension_file(source, kite_, file.title,
                        [this](const std::string& text) { platform_.message(text); });
}

}  // namespace hxr4c

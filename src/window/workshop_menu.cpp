// The calculator's commands for the workshop: sizing the kite by its surface, the profile picture
// and the cutting list.

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string_view>

#include "version.h"
#include "window/calculator.h"
#include "window/cutting_list_ladders.h"
#include "wing_model/run_failure.h"
#include "wing_model/surface_size.h"
#include "workshop/cutting_list_csv.h"

namespace hxr4c {

namespace {

// Filter order matters: format_of reads filter index 1 as the first pair it is given (.svg) and 2
// as the second (.png).
constexpr std::string_view kPictureFilter = "SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png";
// In the same way, index 1 means .csv and 2 means .pdf.
constexpr std::string_view kListFilter =
    "CSV for a spreadsheet (*.csv)|*.csv|PDF to print (*.pdf)|*.pdf";

// Whether `path` ends in `extension`, whatever its case.
bool has_extension(const std::string& path, std::string_view extension) {
    // The length must be strictly greater, so a name that is only ".csv" does not count;
    // "List.CSV" matches ".csv".
    return path.size() > extension.size() &&
           std::equal(extension.rbegin(), extension.rend(), path.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The file's format by its extension, else by the dialog's filter, whose extension the name then
// takes; nothing when neither tells.
template <typename Format>
std::optional<Format> format_of(std::string& path, int filter_index,
                                std::initializer_list<std::pair<std::string_view, Format>> kinds) {
    // An extension in the name wins over the filter the dialog had selected.
    for (const auto& [extension, format] : kinds) {
        if (has_extension(path, extension)) {
            return format;
        }
    }
    // An index outside 1 to the number of kinds gives nothing; list_format's default 0 means only
    // the extension decides.
    if (filter_index < 1 || filter_index > static_cast<int>(kinds.size())) {
        return std::nullopt;
    }
    const auto& [extension, format] = *(kinds.begin() + (filter_index - 1));
    // The path is changed in place: "kite" chosen with the PNG filter (index 2) becomes
    // "kite.png".
    path += extension;
    return format;
}

enum class ListFormat { csv, pdf };

std::optional<ListFormat> list_format(std::string& path, int filter_index = 0) {
    return format_of<ListFormat>(path, filter_index,
                                 {{".csv", ListFormat::csv}, {".pdf", ListFormat::pdf}});
}

// Today's date in UTC as YYYY-MM-DD; the 10 characters and the terminator fit in 16 bytes.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

FileDialogRequest save_dialog(std::string_view title, std::string_view filter) {
    FileDialogRequest request;
    request.save = true;
    request.title = title;
    request.filter = filter;
    // The first filter is preselected.
    request.filter_index = 1;
    return request;
}

}  // namespace

bool Calculator::size_for_surface(const std::string& surface_m2) {
    const TextField& A = kite_.form.field({FieldName::A});
    if (!A.enabled || !A.visible) {
        platform_.message("The master size A can be changed in standard bridling only.");
        return false;
    }
    const auto surface = parse_number(surface_m2, kite_.mark.symbol());
    // A surface that does not parse and one that yields no master size get the same message.
    const auto a = surface ? master_size_for_surface(*surface, kite_.model, kite_.mark.symbol())
                           : std::nullopt;
    if (!a) {
        platform_.message("No master size gives a surface of \"" + surface_m2 +
                          "\" m². Enter a surface greater than 0.");
        return false;
    }
    // As the user types a new size and leaves the field.
    edit({FieldName::A}, kite_.format(*a));
    // Leaving after the edit runs the field's change handling, as when the user leaves the field.
    leave({FieldName::A});
    return true;
}

ProfilePicture Calculator::profile_picture() const {
    return hxr4c::profile_picture(kite_.form, picture_);
}

void Calculator::profile_picture_Click() {
    const auto chosen =
        platform_.choose_file(save_dialog("Save the profile picture", kPictureFilter));
    if (!chosen) {
        return;
    }
    std::string path = chosen->path;
    const auto format = format_of<PictureFormat>(
        path, chosen->filter_index, {{".svg", PictureFormat::svg}, {".png", PictureFormat::png}});
    if (!format) {
        platform_.message("A profile picture is saved as .svg or .png: " + path +
                          " names neither.");
        return;
    }
    // The returned flag is not needed here: each failure has already shown its message.
    save_profile_picture(path, *format);
}

bool Calculator::save_profile_picture(const std::string& path, PictureFormat format) {
    const auto bytes = platform_.draw_profile_picture(profile_picture(), format);
    if (!bytes) {
        platform_.message("The profile picture could not be drawn. No file was written.");
        return false;
    }
    if (const FileError error = platform_.save_file(path, *bytes)) {
        platform_.message("The profile picture could not be written: " + *error);
        return false;
    }
    return true;
}

CuttingList Calculator::cutting_list(const WorkshopSettings& settings) const {
    CuttingList list =
        make_cutting_list(kite_, results_, settings,
                          {"Kestrin Para Wing (model 4C) calculator", kVersionText, today()});
    // The ladders are added after the list is made, from this calculator's own state.
    list.ladders = cutting_list_ladders(*this);
    return list;
}

void Calculator::cutting_list_Click() {
    const auto chosen = platform_.choose_file(save_dialog("Save the cutting list", kListFilter));
    if (!chosen) {
        return;
    }
    std::string path = chosen->path;
    // This may append the filter's extension to path. save_cutting_list then reads the format from
    // that extension alone.
    if (!list_format(path, chosen->filter_index)) {
        platform_.message("A cutting list is saved as .csv or .pdf: " + path + " names neither.");
        return;
    }
    save_cutting_list(path, platform_.workshop_settings());
}

bool Calculator::save_cutting_list(const std::string& path, const WorkshopSettings& settings) {
    // A copy, since list_format takes a non-const string; with index 0 it never appends anything.
    std::string name = path;
    const auto format = list_format(name);
    if (!format) {
        platform_.message("A cutting list is saved as .csv or .pdf: " + path + " names neither.");
        return false;
    }
    // Standard bridling needs no solved profile; cascade bridling needs a completed run for the
    // secondary lengths.
    if (!kite_.form.standard_bridling() && !run_complete_) {
        // A secondary's length comes from the solved profile: none is known for this kite.
        platform_.message(
            "The profiles of this kite could not be solved in cascade bridling, so its secondary "
            "lengths are not known. No cutting list was written.");
        return false;
    }
    std::optional<std::string> bytes;
    try {
        const CuttingList list = cutting_list(settings);
        // The CSV is built here; the PDF is drawn by the platform along with the profile picture.
        bytes = *format == ListFormat::csv ? cutting_list_csv(list)
                                           : platform_.print_cutting_list(list, profile_picture());
    } catch (const RunFailure&) {
        bytes.reset();
    }
    if (!bytes) {
        platform_.message("The cutting list could not be made. No file was written.");
        return false;
    }
    // Bytes are written only after the whole list has been made, so a failure above leaves any
    // existing file unchanged.
    if (const FileError error = platform_.save_file(path, *bytes)) {
        platform_.message("The cutting list could not be written: " + *error);
        return false;
    }
    return true;
}

}  // namespace hxr4c

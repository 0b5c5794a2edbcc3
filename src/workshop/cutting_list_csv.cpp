#include "workshop/cutting_list_csv.h"

#include <numeric>

#include "wing_model/phrase.h"

namespace hxr4c {

namespace {

// A field in quotes when it holds the separator, a quote or a line end; quotes inside doubled.
std::string csv_field(const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

}  // namespace

std::string csv_record(const std::vector<std::string>& fields, char separator) {
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            record += separator;
        }
        record += csv_field(fields[i], separator);
    }
    return record + "\r\n";
}

namespace {

// The list's own words in the user's language.
std::string say(const Translate& translate, const char* english) {
    return translated(translate, "hxr4c::CuttingList", english);
}

const char* kind_name(LineKind kind) {
    switch (kind) {
        case LineKind::bridle: return HXR4C_TRANSLATABLE("hxr4c::CuttingList", "bridle");
        case LineKind::primary: return HXR4C_TRANSLATABLE("hxr4c::CuttingList", "primary");
        case LineKind::secondary: return HXR4C_TRANSLATABLE("hxr4c::CuttingList", "secondary");
        case LineKind::handle: return HXR4C_TRANSLATABLE("hxr4c::CuttingList", "handle");
    }
    return "";
}

std::string end_name(LineEnd end, const Translate& translate) {
    return translated(translate, "hxr4c::LineEnd", std::string(line_end_name(end)).c_str());
}

}  // namespace

std::string line_name(const std::string& name, const Translate& translate, LineNames names) {
    return names == LineNames::in_language && name == "handle"
               ? say(translate, kind_name(LineKind::handle))
               : name;
}

namespace {

std::string join(const std::vector<std::string>& names, const Translate& translate, LineNames how) {
    return std::accumulate(names.begin(), names.end(), std::string(),
                           [&](const std::string& all, const std::string& name) {
                               const std::string shown = line_name(name, translate, how);
                               return all.empty() ? shown : all + ", " + shown;
                           });
}

}  // namespace

std::vector<std::string> line_columns() {
    return {HXR4C_TRANSLATABLE("hxr4c::CuttingList", "line"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "kind"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "carries"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "brake"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "profile"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "quantity"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "finished (cm)"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "upper end"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "lower end"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "cut (cm)"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "line chosen"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "load (daN)")};
}

std::vector<std::string> line_record(const CutLine& line, const Translate& translate,
                                     LineNames names) {
    return {
        line_name(line.name, translate, names),
        say(translate, kind_name(line.kind)),
        line.carries,
        line.brake ? say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "brake line")) : "",
        line.red ? say(translate, kRedMark) : "",
        std::to_string(line.quantity),
        line.finished,
        end_name(line.ends.upper, translate),
        end_name(line.ends.lower, translate),
        line.cut,
        line.line_chosen,
        line.load};
}

std::vector<std::string> group_columns() {
    return {HXR4C_TRANSLATABLE("hxr4c::CuttingList", "cut (cm)"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "quantity"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "lines"),
            HXR4C_TRANSLATABLE("hxr4c::CuttingList", "profile")};
}

std::vector<std::string> group_record(const CutGroup& group, const Translate& translate,
                                      LineNames names) {
    return {group.cut, std::to_string(group.count), join(group.names, translate, names),
            group.red ? say(translate, kRedMark) : ""};
}

std::vector<std::string> ladder_columns(const TrimSection& ladder) {
    std::vector<std::string> columns = {HXR4C_TRANSLATABLE("hxr4c::CuttingList", "trim ladder"),
                                        HXR4C_TRANSLATABLE("hxr4c::CuttingList", "change (cm)"),
                                        HXR4C_TRANSLATABLE("hxr4c::CuttingList", "AoA (°)"),
                                        HXR4C_TRANSLATABLE("hxr4c::CuttingList", "thickness (%)")};
    if (ladder.shows_C_profile) {
        columns.insert(columns.end(), {HXR4C_TRANSLATABLE("hxr4c::CuttingList", "C angle (°)"),
                                       HXR4C_TRANSLATABLE("hxr4c::CuttingList", "C depth (%)")});
    }
    columns.emplace_back(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "red bridles"));
    return columns;
}

std::vector<std::string> ladder_record(const TrimSection& ladder, const TrimRung& rung,
                                       const Translate& translate) {
    std::vector<std::string> record = {
        say(translate, ladder.lines.c_str()), rung.change,
        rung.stopped ? fill_phrase(say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList",
                                                                     "redraw stopped: %1")),
                                   {rung.stop_reason})
                     : rung.AoA,
        rung.thickness};
    if (ladder.shows_C_profile) {
        record.insert(record.end(), {rung.C_angle, rung.C_depth});
    }
    record.push_back(rung.red);
    return record;
}

std::vector<std::string> missing_ladder_record(const TrimSection& ladder,
                                               const Translate& translate) {
    return {say(translate, ladder.lines.c_str()),
            fill_phrase(say(translate, HXR4C_TRANSLATABLE("hxr4c::CuttingList", "no ladder: %1")),
                        {ladder.missing})};
}

std::vector<std::pair<std::string, std::string>> heading_items(const CuttingList& list,
                                                               const Translate& translate) {
    const auto caption = [&translate](const char* english) { return say(translate, english); };
    std::vector<std::pair<std::string, std::string>> items = {
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "program")),
         say(translate, list.origin.program.c_str()) + " " + list.origin.version},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "date")), list.origin.date},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "master size A (cm)")), list.master_size},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "bridling")),
         say(translate, bridling_name(list.standard_bridling).c_str())},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "bridles A, B, C")),
         std::to_string(list.counts[0]) + ", " + std::to_string(list.counts[1]) + ", " +
             std::to_string(list.counts[2])},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "surface (m²)")), list.surface},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "measuring tension (daN)")),
         list.tension},
        {caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "tolerance (± cm)")), list.tolerance},
    };
    for (const auto& [end, allowance] : list.allowances) {
        items.emplace_back(
            fill_phrase(caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "allowance, %1 (cm)")),
                        {translated(translate, "hxr4c::LineEnd", end.c_str())}),
            allowance);
    }
    items.emplace_back(caption(HXR4C_TRANSLATABLE("hxr4c::CuttingList", "marks")),
                       say(translate, kRedMeaning));
    return items;
}

std::string cutting_list_csv(const CuttingList& list, const Translate& translate) {
    const char separator = list.mark.symbol() == ',' ? ';' : ',';
    // The mark of UTF-8 first, so that a spreadsheet reads "m²" and "±" as they are.
    std::string csv = "\xEF\xBB\xBF";
    csv += csv_record({say(translate, kCuttingListTitle)}, separator);
    for (const auto& [caption, value] : heading_items(list, translate)) {
        csv += csv_record({caption, value}, separator);
    }
    csv += "\r\n" + csv_record({"planform", "cm"}, separator);
    for (const auto& [name, text] : list.planform) {
        csv += csv_record({name, text}, separator);
    }
    csv += "\r\n" + csv_record(line_columns(), separator);
    for (const CutLine& line : list.lines) {
        csv += csv_record(line_record(line, translate), separator);
    }
    csv += "\r\n" + csv_record(group_columns(), separator);
    for (const CutGroup& group : list.groups) {
        csv += csv_record(group_record(group, translate), separator);
    }
    // Each ladder under its own column captions: the C row's has two columns more.
    for (const TrimSection& ladder : list.ladders) {
        csv += "\r\n" + csv_record(ladder_columns(ladder), separator);
        if (!ladder.missing.empty()) {
            csv += csv_record(missing_ladder_record(ladder, translate), separator);
        }
        for (const TrimRung& rung : ladder.rungs) {
            csv += csv_record(ladder_record(ladder, rung, translate), separator);
        }
    }
    return csv;
}

}  // namespace hxr4c

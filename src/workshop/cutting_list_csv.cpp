#include "workshop/cutting_list_csv.h"

#include <numeric>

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

std::string kind_name(LineKind kind) {
    switch (kind) {
        case LineKind::bridle: return "bridle";
        case LineKind::primary: return "primary";
        case LineKind::secondary: return "secondary";
        case LineKind::handle: return "handle";
    }
    return {};
}

std::string join(const std::vector<std::string>& names) {
    return std::accumulate(names.begin(), names.end(), std::string(),
                           [](const std::string& all, const std::string& name) {
                               return all.empty() ? name : all + ", " + name;
                           });
}

}  // namespace

std::vector<std::string> line_columns() {
    return {"line",     "kind",          "carries",   "brake",     "profile",
            "quantity", "finished (cm)", "upper end", "lower end", "cut (cm)"};
}

std::vector<std::string> line_record(const CutLine& line) {
    return {line.name,
            kind_name(line.kind),
            line.carries,
            line.brake ? "brake line" : "",
            line.red ? std::string(kRedMark) : "",
            std::to_string(line.quantity),
            line.finished,
            std::string(line_end_name(line.ends.upper)),
            std::string(line_end_name(line.ends.lower)),
            line.cut};
}

std::vector<std::string> group_columns() { return {"cut (cm)", "quantity", "lines", "profile"}; }

std::vector<std::string> group_record(const CutGroup& group) {
    return {group.cut, std::to_string(group.count), join(group.names),
            group.red ? std::string(kRedMark) : ""};
}

std::vector<std::string> ladder_columns(const TrimSection& ladder) {
    std::vector<std::string> columns = {"trim ladder", "change (cm)", "AoA (°)", "thickness (%)"};
    if (ladder.shows_C_profile) {
        columns.insert(columns.end(), {"C angle (°)", "C depth (%)"});
    }
    columns.emplace_back("red bridles");
    return columns;
}

std::vector<std::string> ladder_record(const TrimSection& ladder, const TrimRung& rung) {
    std::vector<std::string> record = {
        ladder.lines, rung.change, rung.stopped ? "redraw stopped: " + rung.stop_reason : rung.AoA,
        rung.thickness};
    if (ladder.shows_C_profile) {
        record.insert(record.end(), {rung.C_angle, rung.C_depth});
    }
    record.push_back(rung.red);
    return record;
}

std::vector<std::string> missing_ladder_record(const TrimSection& ladder) {
    return {ladder.lines, "no ladder: " + ladder.missing};
}

std::vector<std::pair<std::string, std::string>> heading_items(const CuttingList& list) {
    std::vector<std::pair<std::string, std::string>> items = {
        {"program", list.origin.program + " " + list.origin.version},
        {"date", list.origin.date},
        {"master size A (cm)", list.master_size},
        {"bridling", bridling_name(list.standard_bridling)},
        {"bridles A, B, C", std::to_string(list.counts[0]) + ", " + std::to_string(list.counts[1]) +
                                ", " + std::to_string(list.counts[2])},
        {"surface (m²)", list.surface},
        {"measuring tension (daN)", list.tension},
        {"tolerance (± cm)", list.tolerance},
    };
    for (const auto& [end, allowance] : list.allowances) {
        items.emplace_back("allowance, " + end + " (cm)", allowance);
    }
    items.emplace_back("marks", std::string(kRedMeaning));
    return items;
}

std::string cutting_list_csv(const CuttingList& list) {
    const char separator = list.mark.symbol() == ',' ? ';' : ',';
    // The mark of UTF-8 first, so that a spreadsheet reads "m²" and "±" as they are.
    std::string csv = "\xEF\xBB\xBF";
    csv += csv_record({"Kestrin Para Wing (model 4C) cutting list"}, separator);
    for (const auto& [caption, value] : heading_items(list)) {
        csv += csv_record({caption, value}, separator);
    }
    csv += "\r\n" + csv_record({"planform", "cm"}, separator);
    for (const auto& [name, text] : list.planform) {
        csv += csv_record({name, text}, separator);
    }
    csv += "\r\n" + csv_record(line_columns(), separator);
    for (const CutLine& line : list.lines) {
        csv += csv_record(line_record(line), separator);
    }
    csv += "\r\n" + csv_record(group_columns(), separator);
    for (const CutGroup& group : list.groups) {
        csv += csv_record(group_record(group), separator);
    }
    // Each ladder under its own column captions: the C row's has two columns more.
    for (const TrimSection& ladder : list.ladders) {
        csv += "\r\n" + csv_record(ladder_columns(ladder), separator);
        if (!ladder.missing.empty()) {
            csv += csv_record(missing_ladder_record(ladder), separator);
        }
        for (const TrimRung& rung : ladder.rungs) {
            csv += csv_record(ladder_record(ladder, rung), separator);
        }
    }
    return csv;
}

}  // namespace hxr4c

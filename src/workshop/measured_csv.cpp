#include "workshop/measured_csv.h"

#include <algorithm>
#include <optional>

#include "workshop/cutting_list_csv.h"

namespace hxr4c {

namespace {

using Record = std::vector<std::string>;

// The records of `csv`: fields in quotes may hold the separator, line ends and doubled quotes.
std::vector<Record> csv_records(std::string_view csv, char separator) {
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    bool any = false;  // the record has begun
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
                ++i;
            }
            if (any || !field.empty()) {
                record.push_back(std::move(field));
            }
            records.push_back(std::move(record));
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool blank(const Record& record) {
    return std::all_of(record.begin(), record.end(),
                       [](const std::string& field) { return trimmed(field).empty(); });
}

std::optional<size_t> column(const Record& header, std::string_view caption) {
    const auto found = std::find(header.begin(), header.end(), caption);
    return found == header.end()
               ? std::nullopt
               : std::optional<size_t>(static_cast<size_t>(found - header.begin()));
}

}  // namespace

std::variant<MeasuredTexts, std::string> read_measured_csv(std::string_view csv, char mark) {
    if (csv.starts_with("\xEF\xBB\xBF")) {
        csv.remove_prefix(3);
    }
    // A list is written with ";" between columns where the decimal mark is a comma, "," where it
    // is a point. One written on a machine with the other mark (a German builder's list read in
    // France) is read by its own: its header tells, and its lengths take this machine's mark.
    const std::string line_caption = line_columns().front();
    const auto header_of = [&](const std::vector<Record>& records) {
        return std::find_if(records.begin(), records.end(), [&](const Record& r) {
            return !r.empty() && trimmed(r.front()) == line_caption;
        });
    };
    const char own_separator = mark == ',' ? ';' : ',';
    const char other_separator = mark == ',' ? ',' : ';';
    std::vector<Record> records = csv_records(csv, own_separator);
    bool other_mark = false;
    if (header_of(records) == records.end()) {
        std::vector<Record> others = csv_records(csv, other_separator);
        if (header_of(others) != others.end()) {
            records = std::move(others);
            other_mark = true;
        }
    }
    const auto header = header_of(records);
    size_t length_column = 1;
    auto first = records.cbegin();
    if (header != records.end()) {
        const auto measured = column(*header, "measured (cm)");
        const auto finished = column(*header, "finished (cm)");
        if (!measured && !finished) {
            return std::string(
                "the lines' table has no column \"measured (cm)\" or "
                "\"finished (cm)\"");
        }
        length_column = measured ? *measured : *finished;
        first = header + 1;
    }
    MeasuredTexts texts;
    for (auto record = first; record != records.end(); ++record) {
        if (blank(*record)) {
            if (header != records.end() && !texts.empty()) {
                break;  // the end of the lines' table: the list's groups and ladders follow
            }
            continue;
        }
        const std::string name = trimmed(record->front());
        if (record->size() <= length_column) {
            return "line " + name + ": no length in the record";
        }
        std::string length = trimmed(record->at(length_column));
        if (other_mark) {
            std::replace(length.begin(), length.end(), mark == ',' ? '.' : ',', mark);
        }
        texts.emplace_back(name, std::move(length));
    }
    if (texts.empty()) {
        return std::string("no line and length in the file");
    }
    return texts;
}

}  // namespace hxr4c

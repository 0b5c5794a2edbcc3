/*
 * Maps each control name enum to its text name and back. base_name looks a name up by its enum
 * value in the three name tables, and control_name adds a bracketed index for array names.
 * parse_field_id and parse_check_id turn such text back into an id, rejecting an unknown name, a
 * missing or needless index, and an index past the array. Each per-row helper picks a row's
 * control from a three-entry table indexed by the row's value.
 */
#include "wing_model/controls.h"

#include <array>
#include <charconv>

namespace hxr4c {

namespace {

// Each table lists names in exactly the enum's order: base_name indexes it by enum value and
// parse_id turns a table position back into the enum, so reordering only one of the two mismatches
// names and controls.
constexpr std::array<std::string_view, kFieldNameCount> kFieldNames = {
    "A",     "B",     "C",     "D",   "E",         "F",        "G",        "H",        "I",
    "K",     "L",     "M",     "N",   "T",         "surface",  "A_A",      "B_B",      "C_C",
    "A_pri", "B_pri", "C_pri", "AoA", "Thickness", "A_length", "B_length", "C_length", "handle",
};

constexpr std::array<std::string_view, kCheckNameCount> kCheckNames = {
    "Check_brake_A", "Check_brake_B", "Check_brake_C", "Check_show_A",
    "Check_show_B",  "Check_show_C",  "show_lines",
};

constexpr std::array<std::string_view, kLabelNameCount> kLabelNames = {
    "A_profile", "B_profile",   "C_profile",   "handle_label",
    "Label3",    "A_pri_label", "B_pri_label", "C_pri_label",
};

// Whether a name is a control array, whose entries are named with brackets.
constexpr bool is_array(FieldName name) { return name >= FieldName::A_length; }
// The arrays are the three brake check arrays, Label3 among the labels, and among the fields the
// four names from A_length on, including handle, which has one entry and so is written handle[0].
constexpr bool is_array(CheckName name) { return name <= CheckName::Check_brake_C; }
constexpr bool is_array(LabelName name) { return name == LabelName::Label3; }

template <typename Name>
std::string bracketed(Name name, int index) {
    std::string out(base_name(name));
    // A plain name ignores index; an array name always gets brackets, even at index 0.
    if (is_array(name)) {
        out += '[' + std::to_string(index) + ']';
    }
    return out;
}

// Splits "X[3]" into "X" and 3; a plain "X" gives index -1.
bool split_name(std::string_view text, std::string_view& base, int& index) {
    index = -1;
    base = text;
    const size_t open = text.find('[');
    if (open == std::string_view::npos) {
        return true;
    }
    // Rejects text that does not end in "]" and an empty index such as "X[]", where only two
    // characters follow the bracket.
    if (text.back() != ']' || text.size() - open < 3) {
        return false;
    }
    base = text.substr(0, open);
    // For "A_length[11]", open is 8 and the digits are the 2 characters from position 9, "11".
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a leading minus, so "X[-1]" is refused separately; trailing characters,
    // as in "X[3a]", fail the end check.
    if (ec != std::errc{} || end != digits.data() + digits.size() || digits.front() == '-') {
        return false;
    }
    index = value;
    return true;
}

template <typename Name, typename Id, size_t N>
std::optional<Id> parse_id(std::string_view text, const std::array<std::string_view, N>& names) {
    std::string_view base;
    int index = 0;
    if (!split_name(text, base, index)) {
        return std::nullopt;
    }
    for (size_t n = 0; n < N; ++n) {
        if (names[n] != base) {
            continue;
        }
        const auto name = static_cast<Name>(n);
        // Brackets on a plain name, or none on an array name, reject the text: "A_length" and
        // "A[0]" both give nullopt.
        if (is_array(name) != (index >= 0)) {
            return std::nullopt;
        }
        if (index < 0) {
            index = 0;
        }
        // A plain name has index 0 by now, so only an array index can fail here: "A_length[12]" is
        // past the 12 entries.
        if (index >= entry_count(name)) {
            return std::nullopt;
        }
        return Id{name, index};
    }
    return std::nullopt;
}

}  // namespace

char row_letter(Row row) { return "ABC"[static_cast<int>(row)]; }

std::string_view base_name(FieldName name) { return kFieldNames[static_cast<size_t>(name)]; }
std::string_view base_name(CheckName name) { return kCheckNames[static_cast<size_t>(name)]; }
std::string_view base_name(LabelName name) { return kLabelNames[static_cast<size_t>(name)]; }

std::string control_name(FieldId id) { return bracketed(id.name, id.index); }
std::string control_name(CheckId id) { return bracketed(id.name, id.index); }
std::string control_name(LabelId id) { return bracketed(id.name, id.index); }

std::optional<FieldId> parse_field_id(std::string_view text) {
    return parse_id<FieldName, FieldId>(text, kFieldNames);
}

std::optional<CheckId> parse_check_id(std::string_view text) {
    return parse_id<CheckName, CheckId>(text, kCheckNames);
}

FieldName length_field(Row row) {
    constexpr FieldName names[] = {FieldName::A_length, FieldName::B_length, FieldName::C_length};
    return names[static_cast<int>(row)];
}

CheckName brake_check(Row row) {
    constexpr CheckName names[] = {CheckName::Check_brake_A, CheckName::Check_brake_B,
                                   CheckName::Check_brake_C};
    return names[static_cast<int>(row)];
}

CheckName show_check(Row row) {
    constexpr CheckName names[] = {CheckName::Check_show_A, CheckName::Check_show_B,
                                   CheckName::Check_show_C};
    return names[static_cast<int>(row)];
}

LabelName profile_label(Row row) {
    constexpr LabelName names[] = {LabelName::A_profile, LabelName::B_profile,
                                   LabelName::C_profile};
    return names[static_cast<int>(row)];
}

FieldName primary_field(Row row) {
    constexpr FieldName names[] = {FieldName::A_pri, FieldName::B_pri, FieldName::C_pri};
    return names[static_cast<int>(row)];
}

}  // namespace hxr4c

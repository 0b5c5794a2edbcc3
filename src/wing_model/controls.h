#pragma once
// The names of the main window's controls. The kite's rules, the window and the batch tool all
// address a control by these names, array entries by their 0-based index.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hxr4c {

// clang-format off
// Text fields. Scalars first, then the field arrays.
enum class FieldName : std::uint8_t {
    A, B, C, D, E, F, G, H, I, K, L, M, N, T,
    surface, A_A, B_B, C_C, A_pri, B_pri, C_pri, AoA, Thickness,
    A_length, B_length, C_length, handle,
};
inline constexpr int kFieldNameCount = static_cast<int>(FieldName::handle) + 1;

enum class CheckName : std::uint8_t {
    Check_brake_A, Check_brake_B, Check_brake_C, Check_show_A, Check_show_B, Check_show_C,
    show_lines,
};
inline constexpr int kCheckNameCount = static_cast<int>(CheckName::show_lines) + 1;

enum class LabelName : std::uint8_t {
    A_profile, B_profile, C_profile, handle_label, Label3, A_pri_label, B_pri_label, C_pri_label,
};
// clang-format on
inline constexpr int kLabelNameCount = static_cast<int>(LabelName::C_pri_label) + 1;

struct FieldId {
    FieldName name;
    int index = 0;
    friend auto operator<=>(const FieldId&, const FieldId&) = default;
};

struct CheckId {
    CheckName name;
    int index = 0;
    friend auto operator<=>(const CheckId&, const CheckId&) = default;
};

struct LabelId {
    LabelName name;
    int index = 0;
    friend auto operator<=>(const LabelId&, const LabelId&) = default;
};

// The three bridle rows.
enum class Row : std::uint8_t { A, B, C };
inline constexpr Row kRows[] = {Row::A, Row::B, Row::C};
char row_letter(Row row);

// How many entries a control array has (1 for a plain control). Array entries are named with
// brackets, `A_length[3]`, `handle[0]`.
constexpr int entry_count(FieldName name) {
    switch (name) {
        case FieldName::A_length: return 12;
        case FieldName::B_length: return 6;
        case FieldName::C_length: return 8;
        default: return 1;
    }
}

constexpr int entry_count(CheckName name) {
    switch (name) {
        case CheckName::Check_brake_A: return 12;
        case CheckName::Check_brake_B: return 6;
        case CheckName::Check_brake_C: return 8;
        default: return 1;
    }
}

constexpr int entry_count(LabelName name) { return name == LabelName::Label3 ? 3 : 1; }

std::string_view base_name(FieldName name);
std::string_view base_name(CheckName name);
std::string_view base_name(LabelName name);

std::string control_name(FieldId id);
std::string control_name(CheckId id);
std::string control_name(LabelId id);

std::optional<FieldId> parse_field_id(std::string_view text);
std::optional<CheckId> parse_check_id(std::string_view text);

// The bridle length field array, the brake check box array of a row.
FieldName length_field(Row row);
CheckName brake_check(Row row);
CheckName show_check(Row row);
LabelName profile_label(Row row);
FieldName primary_field(Row row);

}  // namespace hxr4c

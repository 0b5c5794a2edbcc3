#pragma once
// The cutting list as a spreadsheet reads it: UTF-8, one record a line, "," between the columns,
// or ";" on a machine whose decimal mark is the comma, as spreadsheets there expect.

#include <string>
#include <string_view>
#include <vector>

#include "workshop/cutting_list.h"

namespace hxr4c {

// How a length the profile cannot take (red in the window) is marked, and what the mark means.
inline constexpr std::string_view kRedMark = "red: impossible";
inline constexpr std::string_view kRedMeaning =
    "red: impossible = a length the profile cannot take (red in the window)";

// The columns of a line's record, as the CSV file and the printed list head them.
std::vector<std::string> line_columns();
std::vector<std::string> line_record(const CutLine& line);
std::vector<std::string> group_columns();
std::vector<std::string> group_record(const CutGroup& group);

// A trim ladder's rung as the CSV file and the printed list show it; a ladder the kite cannot
// have is one record naming the row and the reason.
std::vector<std::string> ladder_columns(const TrimSection& ladder);
std::vector<std::string> ladder_record(const TrimSection& ladder, const TrimRung& rung);
std::vector<std::string> missing_ladder_record(const TrimSection& ladder);

// What the heading says, one pair of caption and value a record.
std::vector<std::pair<std::string, std::string>> heading_items(const CuttingList& list);

std::string cutting_list_csv(const CuttingList& list);

}  // namespace hxr4c

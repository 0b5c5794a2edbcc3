#pragma once
// The cutting list as a spreadsheet reads it: UTF-8, one record a line, "," between the columns,
// or ";" on a machine whose decimal mark is the comma, as spreadsheets there expect.

#include <string>
#include <string_view>
#include <vector>

#include "wing_model/translatable.h"
#include "wing_model/translate.h"
#include "workshop/cutting_list.h"

namespace hxr4c {

// How a length the profile cannot take (red in the window) is marked, and what the mark means.
inline constexpr const char* kRedMark = HXR4C_TRANSLATABLE("hxr4c::CuttingList", "red: impossible");
inline constexpr const char* kRedMeaning = HXR4C_TRANSLATABLE(
    "hxr4c::CuttingList", "red: impossible = a length the profile cannot take (red in the window)");

// The words of the list in the user's language (`translate`), except the columns' captions of the
// CSV, which a spreadsheet and --measured read back: they stay in English, and the printed list
// shows them translated under "hxr4c::CuttingList".

// How a record names its lines: as the CSV keeps them, for the measured lines window to read back
// in any language ("handle"), or in the user's language, as the printed list shows them.
enum class LineNames { kept, in_language };

// A line's name as the record writes it: the bridles by their letters and numbers, which every
// language keeps; the handle in the user's language where `names` asks for it.
std::string line_name(const std::string& name, const Translate& translate = {},
                      LineNames names = LineNames::kept);

// The columns of a line's record, as the CSV file and the printed list head them.
std::vector<std::string> line_columns();
std::vector<std::string> line_record(const CutLine& line, const Translate& translate = {},
                                     LineNames names = LineNames::kept);
std::vector<std::string> group_columns();
std::vector<std::string> group_record(const CutGroup& group, const Translate& translate = {},
                                      LineNames names = LineNames::kept);

// A trim ladder's rung as the CSV file and the printed list show it; a ladder the kite cannot
// have is one record naming the row and the reason. The reasons are shown as the list holds them.
std::vector<std::string> ladder_columns(const TrimSection& ladder);
std::vector<std::string> ladder_record(const TrimSection& ladder, const TrimRung& rung,
                                       const Translate& translate = {});
std::vector<std::string> missing_ladder_record(const TrimSection& ladder,
                                               const Translate& translate = {});

// What the heading says, one pair of caption and value a record.
std::vector<std::pair<std::string, std::string>> heading_items(const CuttingList& list,
                                                               const Translate& translate = {});

// The title over the list.
inline constexpr const char* kCuttingListTitle =
    HXR4C_TRANSLATABLE("hxr4c::CuttingList", "Kestrin Para Wing (model 4C) cutting list");

// One record: the fields with `separator` between them, each in quotes where it holds the
// separator, a quote or a line end, and the line's end "\r\n".
std::string csv_record(const std::vector<std::string>& fields, char separator);

std::string cutting_list_csv(const CuttingList& list, const Translate& translate = {});

}  // namespace hxr4c

#include "workshop/cutting_list.h"

#include <algorithm>
#include <map>

#include "profile/cascade_lengths.h"
#include "wing_model/bridle_rows.h"
#include "wing_model/planform.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

std::string bridle_name(Row row, int i) { return row_letter(row) + std::to_string(i + 1); }

// A bridle's finished length is its field's text. In cascade bridling it is the text the last
// redraw writes there, the secondary's length from its junction, even before a redraw has shown
// it after the switch of mode.
CutLine bridle_line(const Kite& kite, const ProfileResults& results, Row row, int i,
                    LineKind kind) {
    const TextField& field = kite.form.field({length_field(row), i});
    CutLine line;
    line.kind = kind;
    line.name = kind == LineKind::secondary
                    ? std::string(1, row_letter(row)) + " secondary " + std::to_string(i + 1)
                    : bridle_name(row, i);
    line.finished = kind == LineKind::secondary
                        ? kite.format(cascade_field_length(kite, results, row, i))
                        : field.text;
    line.red = field.color == kRed;
    line.brake = kite.form.check({brake_check(row), i}).value == 1;
    return line;
}

// Cascade bridling: one primary per junction of the row, carrying one bridle or a pair.
void add_primaries(const Kite& kite, const ProfileResults& results, Row row,
                   std::vector<CutLine>& lines) {
    const ConstRowView view = results.row(row);
    const int count = kite.model.bridles(row);
    int bridle = 0;
    for (int j = 0; j < view.junctions && bridle < count; ++j) {
        const bool paired = at(view.junction_paired, j) == 1 && bridle + 1 < count;
        CutLine line;
        line.kind = LineKind::primary;
        line.name = std::string(1, row_letter(row)) + " primary " + std::to_string(j + 1);
        line.carries =
            bridle_name(row, bridle) + (paired ? " + " + bridle_name(row, bridle + 1) : "");
        line.finished = kite.text(primary_field(row));
        line.brake = kite.form.check({brake_check(row), bridle}).value == 1;
        lines.push_back(line);
        bridle += paired ? 2 : 1;
    }
}

void add_row(const Kite& kite, const ProfileResults& results, Row row,
             std::vector<CutLine>& lines) {
    const bool standard = kite.form.standard_bridling();
    if (!standard) {
        add_primaries(kite, results, row, lines);
    }
    for (int i = 0; i < kite.model.bridles(row); ++i) {
        lines.push_back(
            bridle_line(kite, results, row, i, standard ? LineKind::bridle : LineKind::secondary));
    }
}

void set_cut(CutLine& line, const WorkshopSettings& settings, DecimalMark mark) {
    const auto chosen = settings.line_ends.find(line.name);
    line.ends = chosen != settings.line_ends.end() ? chosen->second : default_ends(line.kind);
    const auto finished = parse_number(line.finished, mark.symbol());
    if (finished) {
        line.cut_cm =
            *finished + settings.allowance(line.ends.upper) + settings.allowance(line.ends.lower);
        line.cut = format_length(*line.cut_cm, mark.symbol());
    }
}

std::vector<CutGroup> group_lines(const std::vector<CutLine>& lines) {
    std::map<std::string, CutGroup> by_cut;
    std::map<std::string, double> length;
    for (const CutLine& line : lines) {
        CutGroup& group = by_cut[line.cut];
        group.cut = line.cut;
        group.count += line.quantity;
        group.names.push_back(line.name);
        group.red = group.red || line.red;
        length[line.cut] = line.cut_cm.value_or(-1);
    }
    std::vector<CutGroup> groups;
    groups.reserve(by_cut.size());
    for (auto& [cut, group] : by_cut) {
        groups.push_back(std::move(group));
    }
    std::stable_sort(groups.begin(), groups.end(), [&](const CutGroup& a, const CutGroup& b) {
        return length[a.cut] > length[b.cut];
    });
    return groups;
}

void describe_kite(const Kite& kite, const WorkshopSettings& settings, CuttingList& list) {
    const char mark = kite.mark.symbol();
    list.mark = kite.mark;
    list.master_size = kite.text(FieldName::A);
    list.standard_bridling = kite.form.standard_bridling();
    for (const Row row : kRows) {
        list.counts.at(static_cast<size_t>(row)) = kite.model.bridles(row);
    }
    list.surface = kite.text(FieldName::surface);
    list.tension = format_length(settings.tension_daN, mark);
    list.tolerance = format_length(settings.tolerance_cm, mark);
    for (const LineEnd end : kLineEnds) {
        list.allowances.emplace_back(line_end_name(end),
                                     format_length(settings.allowance(end), mark));
    }
    for (const PlanformDimension& dimension : kPlanform) {
        list.planform.emplace_back(base_name(dimension.field), kite.text(dimension.field));
    }
}

}  // namespace

LineEnds default_ends(LineKind kind) {
    switch (kind) {
        case LineKind::bridle:
        case LineKind::secondary: return {LineEnd::sewn_loop, LineEnd::knot};
        case LineKind::primary:
        case LineKind::handle: return {LineEnd::knot, LineEnd::knot};
    }
    return {};
}

std::string bridling_name(bool standard) {
    return standard ? HXR4C_TRANSLATABLE("hxr4c::CuttingList", "standard bridling")
                    : HXR4C_TRANSLATABLE("hxr4c::CuttingList", "cascade bridling");
}

CuttingList make_cutting_list(const Kite& kite, const ProfileResults& results,
                              const WorkshopSettings& settings, ListOrigin origin) {
    CuttingList list;
    list.origin = std::move(origin);
    describe_kite(kite, settings, list);
    for (const Row row : kRows) {
        add_row(kite, results, row, list.lines);
    }
    // The handle is there while row A has a brake line, and only then.
    const TextField& handle = kite.form.field({FieldName::handle, 0});
    if (handle.visible) {
        CutLine line;
        line.kind = LineKind::handle;
        line.name = "handle";
        line.finished = handle.text;
        list.lines.push_back(line);
    }
    for (CutLine& line : list.lines) {
        set_cut(line, settings, kite.mark);
    }
    list.groups = group_lines(list.lines);
    return list;
}

}  // namespace hxr4c

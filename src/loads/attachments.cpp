#include "loads/attachments.h"

#include <algorithm>

#include "vrml_export/model_failure.h"
#include "vrml_export/world_blocks.h"
#include "wing_model/checked_index.h"

namespace hxr4c {

namespace {

std::string bridle_name(Row row, int i, bool standard) {
    return standard ? row_letter(row) + std::to_string(i + 1)
                    : std::string(1, row_letter(row)) + " secondary " + std::to_string(i + 1);
}

// The canopy end of each line of a row's line set, in the order the set is built: in standard
// bridling a pair of points per bridle, its canopy end second; in cascade bridling a paired
// junction's six points (anchor, junction, junction, first end, junction, second end) or a
// single bridle's two.
struct RowEnd {
    int bridle = 0;
    size_t point = 0;
};
std::vector<RowEnd> row_ends(const ModelInputs& in, Row row, int bridles,
                             std::vector<std::pair<std::string, std::vector<std::string>>>* pairs) {
    std::vector<RowEnd> ends;
    if (in.standard_bridling) {
        for (int i = 0; i < bridles; ++i) {
            ends.push_back({i, static_cast<size_t>(2 * i + 1)});
        }
        return ends;
    }
    const ConstRowView view = in.results.row(row);
    size_t point = 0;
    int bridle = 0;
    for (int m = 0; m < view.junctions && bridle < bridles; ++m) {
        const bool paired = at(view.junction_paired, m) == 1 && bridle + 1 < bridles;
        std::vector<std::string> carried{bridle_name(row, bridle, false)};
        if (paired) {
            ends.push_back({bridle, point + 3});
            ends.push_back({bridle + 1, point + 5});
            carried.push_back(bridle_name(row, bridle + 1, false));
            point += 6;
            bridle += 2;
        } else {
            ends.push_back({bridle, point + 1});
            point += 2;
            bridle += 1;
        }
        if (pairs != nullptr) {
            pairs->emplace_back(
                std::string(1, row_letter(row)) + " primary " + std::to_string(m + 1),
                std::move(carried));
        }
    }
    return ends;
}

Row row_of(const LineBlock& block) {
    if (block.lines == &KiteWorld::row_C_lines) {
        return Row::C;
    }
    return block.lines == &KiteWorld::row_B_lines ? Row::B : Row::A;
}

int bridles_of(const ModelInputs& in, Row row) {
    switch (row) {
        case Row::A: return in.A_bridles;
        case Row::B: return in.B_bridles;
        case Row::C: break;
    }
    return in.C_bridles;
}

}  // namespace

Attachments attachments(const KiteWorld& world, const ModelInputs& in) {
    Attachments out;
    const double d = world.span_offset_m;
    // Each row's lines are placed twice by the world's table (row A's two sets once each): the
    // primaries are listed at the row's first block only.
    std::vector<Row> listed;
    for (const LineBlock& block : kLineBlocks) {
        const Row row = row_of(block);
        const bool first = std::find(listed.begin(), listed.end(), row) == listed.end();
        listed.push_back(row);
        const LineSet& set = world.*block.lines;
        for (const RowEnd& end :
             row_ends(in, row, bridles_of(in, row), first ? &out.primaries : nullptr)) {
            if (end.point >= set.points.size()) {
                throw ModelFailure(std::string("the lines of row ") + row_letter(row) +
                                   " do not reach every bridle");
            }
            const LinePoint& p = set.points[end.point];
            const double x = block.mirrored ? -p.x : p.x;
            out.points.push_back({bridle_name(row, end.bridle, in.standard_bridling),
                                  {static_cast<float>(x + block.edge * d), p.y, p.z}});
        }
    }
    return out;
}

}  // namespace hxr4c

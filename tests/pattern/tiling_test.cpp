// The printer's pages: together they show every bit of fabric, neighbours overlap by the tape's
// 10 mm, no page is printed blank, and the registration crosses are where their labels say.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pattern/outline_offset.h"
#include "pattern/pattern_kites.h"
#include "pattern/tiling.h"

namespace hxr4c::test {
namespace {

Outline window_of(const Tiling& tiling, const Tile& t) {
    const double bottom = t.top_mm - tiling.window_height_mm;
    const double right = t.left_mm + tiling.window_width_mm;
    return {{t.left_mm, bottom}, {right, bottom}, {right, t.top_mm}, {t.left_mm, t.top_mm}};
}

bool shown(const Tiling& tiling, Point2 p) {
    for (const Tile& t : tiling.tiles) {
        const Outline w = window_of(tiling, t);
        if (p.x >= w[0].x && p.x <= w[1].x && p.y >= w[0].y && p.y <= w[2].y) {
            return true;
        }
    }
    return false;
}

class Pages : public testing::TestWithParam<Paper> {};

TEST_P(Pages, ShowAllTheFabricOverlappingAndNoneBlank) {
    Started s;
    s.set(FieldId{FieldName::A}, "200");
    const Pattern pattern = pattern_of(s);
    const Tiling tiling = tile(pattern, GetParam());
    // Every corner of every cut line and every point along its edges is on some page.
    for (const Piece& piece : pattern.pieces) {
        for (size_t i = 0; i < piece.cut.size(); ++i) {
            const Point2 a = piece.cut[i];
            const Point2 b = piece.cut[(i + 1) % piece.cut.size()];
            for (double t = 0; t <= 1; t += 0.05) {
                EXPECT_TRUE(shown(tiling, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}))
                    << piece.name << " edge " << i << " at " << t;
            }
        }
    }
    ASSERT_GT(tiling.rows * tiling.columns, 1);
    EXPECT_LE(tiling.tiles.size(), static_cast<size_t>(tiling.rows * tiling.columns));
    for (const Tile& t : tiling.tiles) {
        bool fabric = false;
        for (const Piece& piece : pattern.pieces) {
            fabric = fabric || outlines_overlap(window_of(tiling, t), piece.cut);
        }
        EXPECT_TRUE(fabric) << "page row " << t.row << " column " << t.column << " is blank";
        // Neighbours share a strip as wide as the overlap.
        if (t.column > 1) {
            EXPECT_NEAR((t.column - 1) * tiling.window_width_mm - t.left_mm,
                        (t.column - 1) * kTileOverlapMm, 1e-9);
        }
        for (const Point2 cross : crosses_in(tiling, t)) {
            EXPECT_DOUBLE_EQ(std::fmod(cross.x, kCrossSpacingMm), 0);
            EXPECT_DOUBLE_EQ(std::fmod(cross.y, kCrossSpacingMm), 0);
            EXPECT_TRUE(shown(tiling, cross));
        }
    }
    // The page fits its paper less the printer's margins and the header strip.
    const PaperSize paper = paper_size(GetParam(), pattern);
    EXPECT_DOUBLE_EQ(tiling.window_width_mm, paper.width_mm - 2 * kPrinterMarginMm);
    EXPECT_DOUBLE_EQ(tiling.window_height_mm,
                     paper.height_mm - 2 * kPrinterMarginMm - kPageHeaderMm);
}

TEST(Pages, ThePagesLeftOutShowNoFabric) {
    Started s;
    const Pattern pattern = pattern_of(s);
    const Tiling tiling = tile(pattern, Paper::A4);
    for (int row = 1; row <= tiling.rows; ++row) {
        for (int column = 1; column <= tiling.columns; ++column) {
            const bool printed =
                std::any_of(tiling.tiles.begin(), tiling.tiles.end(),
                            [&](const Tile& t) { return t.row == row && t.column == column; });
            if (printed) {
                continue;
            }
            const Tile left_out{
                row, column, (column - 1) * (tiling.window_width_mm - kTileOverlapMm),
                pattern.height_mm - (row - 1) * (tiling.window_height_mm - kTileOverlapMm)};
            for (const Piece& piece : pattern.pieces) {
                EXPECT_FALSE(outlines_overlap(window_of(tiling, left_out), piece.cut))
                    << row << ", " << column;
            }
        }
    }
    // The start-up kite's layout has corners without fabric: some pages are left out.
    EXPECT_LT(tiling.tiles.size(), static_cast<size_t>(tiling.rows * tiling.columns));
}

TEST(Pages, OneSheetIsTheWholeLayout) {
    Started s;
    const Pattern pattern = pattern_of(s);
    const Tiling sheet = tile(pattern, Paper::sheet);
    ASSERT_EQ(sheet.tiles.size(), 1u);
    EXPECT_DOUBLE_EQ(sheet.paper.width_mm, pattern.width_mm);
    EXPECT_DOUBLE_EQ(sheet.paper.height_mm, pattern.height_mm);
}

INSTANTIATE_TEST_SUITE_P(Papers, Pages, testing::Values(Paper::A4, Paper::Letter, Paper::A3),
                         [](const testing::TestParamInfo<Paper>& info) {
                             return std::string(info.param == Paper::A4       ? "A4"
                                                : info.param == Paper::Letter ? "Letter"
                                                                              : "A3");
                         });

}  // namespace
}  // namespace hxr4c::test

// The printer's pages: together they show every bit of fabric, neighbours overlap by the tape's
// 10 mm, no page is printed blank, the fewest pages carry the pieces, and every edge two pages
// share has the same crosses inside their overlap on both, one of the two trimmed.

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
    }
    // Neighbours share a strip as wide as the overlap.
    for (int column = 2; column <= tiling.columns; ++column) {
        const Tile a = window_at(tiling, 1, column - 1);
        const Tile b = window_at(tiling, 1, column);
        EXPECT_NEAR(a.left_mm + tiling.window_width_mm - b.left_mm, kTileOverlapMm, 1e-9);
    }
    for (int row = 2; row <= tiling.rows; ++row) {
        const Tile a = window_at(tiling, row - 1, 1);
        const Tile b = window_at(tiling, row, 1);
        EXPECT_NEAR(b.top_mm - (a.top_mm - tiling.window_height_mm), kTileOverlapMm, 1e-9);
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
            if (is_printed(tiling, row, column)) {
                continue;
            }
            for (const Piece& piece : pattern.pieces) {
                EXPECT_FALSE(
                    outlines_overlap(window_of(tiling, window_at(tiling, row, column)), piece.cut))
                    << row << ", " << column;
            }
        }
    }
    // The start-up kite's layout has corners without fabric: some pages are left out.
    EXPECT_LT(tiling.tiles.size(), static_cast<size_t>(tiling.rows * tiling.columns));
}

// However the grid of pages were slid over the layout, no placing needs fewer pages.
TEST(Pages, TheFewestPagesCarryThePieces) {
    for (const std::string A : {"69", "138", "150", "276"}) {
        Started s;
        s.set(FieldId{FieldName::A}, A);
        const Pattern pattern = pattern_of(s);
        const Tiling chosen = tile(pattern, Paper::A4);
        for (double left = 0; left < chosen.window_width_mm - kTileOverlapMm; left += 7) {
            for (double up = 0; up < chosen.window_height_mm - kTileOverlapMm; up += 7) {
                Tiling other = chosen;
                other.origin_left_mm = -left;
                other.origin_top_mm = pattern.height_mm + up;
                int pages = 0;
                for (int row = 1; row <= chosen.rows + 1; ++row) {
                    for (int column = 1; column <= chosen.columns + 1; ++column) {
                        const Outline w = window_of(other, window_at(other, row, column));
                        pages +=
                            std::any_of(pattern.pieces.begin(), pattern.pieces.end(),
                                        [&](const Piece& p) { return outlines_overlap(w, p.cut); })
                                ? 1
                                : 0;
                    }
                }
                EXPECT_GE(pages, static_cast<int>(chosen.tiles.size()))
                    << "A = " << A << ", slid " << left << ", " << up;
            }
        }
    }
}

// Every edge two printed pages share: at least two crosses inside the strip both show, the same
// on both pages, and one of the two pages trimmed along the strip's middle.
TEST_P(Pages, SharedEdgesHaveTwoCrossesInTheirOverlapOnBothPages) {
    for (const std::string A : {"69", "138", "276"}) {
        Started s;
        s.set(FieldId{FieldName::A}, A);
        const Pattern pattern = pattern_of(s);
        const Tiling tiling = tile(pattern, GetParam());
        int shared = 0;
        for (const Tile& a : tiling.tiles) {
            for (const Tile& b : tiling.tiles) {
                const bool right = b.row == a.row && b.column == a.column + 1;
                const bool below = b.column == a.column && b.row == a.row + 1;
                if (!right && !below) {
                    continue;
                }
                ++shared;
                const std::string pair = "A = " + A + ": pages " + std::to_string(a.row) + "," +
                                         std::to_string(a.column) + " and " +
                                         std::to_string(b.row) + "," + std::to_string(b.column);
                const auto edge_to = [](const Tile& t, const Tile& n) {
                    return std::find_if(t.edges.begin(), t.edges.end(), [&](const SharedEdge& e) {
                        return e.neighbour_row == n.row && e.neighbour_column == n.column;
                    });
                };
                const auto on_a = edge_to(a, b);
                const auto on_b = edge_to(b, a);
                ASSERT_NE(on_a, a.edges.end()) << pair;
                ASSERT_NE(on_b, b.edges.end()) << pair;
                EXPECT_EQ(on_a->side, right ? PageSide::right : PageSide::bottom) << pair;
                EXPECT_EQ(on_b->side, right ? PageSide::left : PageSide::top) << pair;
                EXPECT_FALSE(on_a->trimmed) << pair;
                EXPECT_TRUE(on_b->trimmed) << pair;
                ASSERT_EQ(on_a->marks.size(), on_b->marks.size()) << pair;
                EXPECT_GE(on_a->marks.size(), 2u) << pair;
                const Outline wa = window_of(tiling, a);
                const Outline wb = window_of(tiling, b);
                for (size_t i = 0; i < on_a->marks.size(); ++i) {
                    const Point2 at = on_a->marks[i].at;
                    EXPECT_EQ(at, on_b->marks[i].at) << pair;
                    // The cross whole inside both windows.
                    for (const Outline* w : {&wa, &wb}) {
                        EXPECT_GE(at.x - kCrossArmMm, (*w)[0].x - 1e-9) << pair;
                        EXPECT_LE(at.x + kCrossArmMm, (*w)[1].x + 1e-9) << pair;
                        EXPECT_GE(at.y - kCrossArmMm, (*w)[0].y - 1e-9) << pair;
                        EXPECT_LE(at.y + kCrossArmMm, (*w)[2].y + 1e-9) << pair;
                    }
                    // Its label, when it has one, says where it stands.
                    if (on_a->marks[i].label.empty()) {
                        continue;
                    }
                    ASSERT_EQ(on_a->marks[i].label.size(), 2u);
                    EXPECT_EQ(on_a->marks[i].label[0].text,
                              "x" + std::to_string(std::lround(at.x)));
                    EXPECT_EQ(on_a->marks[i].label[1].text,
                              "y" + std::to_string(std::lround(at.y)));
                }
                // The trim line runs down the middle of the strip.
                const double middle = right ? (wb[0].x + wa[1].x) / 2 : (wa[0].y + wb[2].y) / 2;
                EXPECT_NEAR(on_b->trim_at, middle, 1e-9) << pair;
            }
        }
        // Neither more edges than pairs: an edge names only a printed neighbour.
        size_t edges = 0;
        for (const Tile& t : tiling.tiles) {
            edges += t.edges.size();
        }
        EXPECT_EQ(edges, static_cast<size_t>(2 * shared)) << "A = " << A;
        EXPECT_GT(shared, 0) << "A = " << A;
    }
}

TEST(Pages, OneSheetIsTheWholeLayout) {
    Started s;
    const Pattern pattern = pattern_of(s);
    const Tiling sheet = tile(pattern, Paper::sheet);
    ASSERT_EQ(sheet.tiles.size(), 1u);
    EXPECT_DOUBLE_EQ(sheet.paper.width_mm, pattern.width_mm);
    // With a strip above the layout for the print's check.
    EXPECT_DOUBLE_EQ(sheet.paper.height_mm, pattern.height_mm + kSheetHeaderMm);
    EXPECT_DOUBLE_EQ(sheet.window_height_mm, pattern.height_mm);
    // Its crosses stand off the pieces.
    const std::vector<RegistrationMark> crosses = sheet_crosses(pattern);
    EXPECT_FALSE(crosses.empty());
    for (const RegistrationMark& cross : crosses) {
        const Outline around{{cross.at.x - kCrossArmMm, cross.at.y - kCrossArmMm},
                             {cross.at.x + kCrossArmMm, cross.at.y - kCrossArmMm},
                             {cross.at.x + kCrossArmMm, cross.at.y + kCrossArmMm},
                             {cross.at.x - kCrossArmMm, cross.at.y + kCrossArmMm}};
        for (const Piece& piece : pattern.pieces) {
            EXPECT_FALSE(outlines_overlap(around, piece.cut)) << cross.at.x << ", " << cross.at.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, Pages, testing::Values(Paper::A4, Paper::Letter, Paper::A3),
                         [](const testing::TestParamInfo<Paper>& info) {
                             return std::string(info.param == Paper::A4       ? "A4"
                                                : info.param == Paper::Letter ? "Letter"
                                                                              : "A3");
                         });

}  // namespace
}  // namespace hxr4c::test

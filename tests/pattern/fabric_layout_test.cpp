// The pieces laid on the fabric's roll, read back from the layout's DXF as a cutter would: inside
// the roll, apart, each the pattern's own cut line, and the strips of a piece wider than the roll
// joining up again.

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "pattern/dxf_file.h"
#include "pattern/fabric_layout.h"
#include "pattern/outline_offset.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_kites.h"
#include "pattern/piece_geometry.h"
#include "pattern/roll_strips.h"

namespace hxr4c::test {
namespace {

// The closed polylines and the lines of a DXF drawing, by layer.
class DxfDrawing : public DL_CreationAdapter {
public:
    std::map<std::string, std::vector<Outline>> outlines;
    std::map<std::string, std::vector<Segment>> lines;

    void addPolyline(const DL_PolylineData& data) override {
        open_ = (data.flags & 1) != 0;
        outlines[attributes.getLayer()].emplace_back();
    }
    void addVertex(const DL_VertexData& data) override {
        if (open_) {
            outlines[attributes.getLayer()].back().push_back({data.x, data.y});
        }
    }
    void addLine(const DL_LineData& data) override {
        lines[attributes.getLayer()].push_back({{data.x1, data.y1}, {data.x2, data.y2}});
    }

private:
    bool open_ = false;  // the polyline being read is closed: an outline
};

DxfDrawing read_back(const std::string& dxf) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("fabric_layout_" +
                       std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dxf");
    std::ofstream(path) << dxf;
    DxfDrawing drawing;
    DL_Dxf reader;
    EXPECT_TRUE(reader.in(path.string(), &drawing));
    std::filesystem::remove(path);
    return drawing;
}

// The outline's corners from its box's lower left, sorted, so that two outlines with the same
// corners compare equal wherever they start.
std::vector<Point2> corners(Outline outline) {
    const Box box = box_of(outline);
    for (Point2& p : outline) {
        p = {p.x - box.left, p.y - box.bottom};
    }
    std::sort(outline.begin(), outline.end(), [](Point2 a, Point2 b) {
        return a.x < b.x - 1e-3 || (a.x < b.x + 1e-3 && a.y < b.y);
    });
    return outline;
}

bool same_corners(const Outline& a, const Outline& b) {
    const auto ca = corners(a);
    const auto cb = corners(b);
    return ca.size() == cb.size() &&
           std::equal(ca.begin(), ca.end(), cb.begin(),
                      [](Point2 p, Point2 q) { return distance(p, q) < 0.01; });
}

// Whether `laid` is `cut` turned by 0° or 180°, mirrored or not.
bool is_turned(const Outline& laid, const Outline& cut) {
    for (const double sx : {1.0, -1.0}) {
        for (const double sy : {1.0, -1.0}) {
            Outline moved = cut;
            for (Point2& p : moved) {
                p = {sx * p.x, sy * p.y};
            }
            if (same_corners(laid, moved)) {
                return true;
            }
        }
    }
    return false;
}

struct RollCase {
    std::string A;
    double width_cm;
    size_t pieces_laid;  // strips counted
};

class FabricLayoutOf : public testing::TestWithParam<RollCase> {};

TEST_P(FabricLayoutOf, EveryPieceLiesOnTheRollApartAsThePatternCutsIt) {
    Started s;
    make(s, {GetParam().A, Bridling::standard});
    const Pattern pattern = pattern_of(s);
    RollSettings roll;
    roll.width_mm = GetParam().width_cm * 10;
    const FabricLayout layout = lay_on_roll(pattern, roll);
    const DxfDrawing dxf = read_back(pattern_dxf(layout.drawing));
    const std::vector<Outline>& laid = dxf.outlines.at("CUT");
    ASSERT_EQ(laid.size(), GetParam().pieces_laid);
    // The roll's edges along it, and the ends of the length to buy.
    ASSERT_EQ(dxf.lines.at("ROLL").size(), 4U);
    double far_end = 0;
    for (size_t i = 0; i < laid.size(); ++i) {
        const Box box = box_of(laid[i]);
        EXPECT_GE(box.left, -1e-3);
        EXPECT_LE(box.right, roll.width_mm + 1e-3);
        EXPECT_GE(box.bottom, -1e-3);
        far_end = std::max(far_end, box.top);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(outlines_overlap(laid[i], laid[j])) << i << " and " << j;
            for (const Point2 p : laid[i]) {
                EXPECT_GE(distance_to_outline(p, laid[j]), roll.gap_mm - 0.01);
            }
            for (const Point2 p : laid[j]) {
                EXPECT_GE(distance_to_outline(p, laid[i]), roll.gap_mm - 0.01);
            }
        }
    }
    EXPECT_NEAR(far_end, layout.used_mm, 0.01);
    EXPECT_EQ(layout.to_buy_mm, length_to_buy_mm(layout.used_mm, roll.spare));
    // A piece that fits across the roll is laid whole, as the pattern cuts it: the panel once,
    // the wing twice.
    for (const Piece& piece : pattern.pieces) {
        if (box_of(piece.cut).right - box_of(piece.cut).left > roll.width_mm) {
            continue;
        }
        const auto count = std::count_if(laid.begin(), laid.end(),
                                         [&](const Outline& o) { return is_turned(o, piece.cut); });
        EXPECT_EQ(count, piece.copies) << piece.name;
    }
}

// At A = 276 every piece is wider than a 150 cm roll: the panel (184 cm) and the wings in two
// strips each; on a 100 cm roll in two and three.
INSTANTIATE_TEST_SUITE_P(Kites, FabricLayoutOf,
                         testing::Values(RollCase{"", 150, 3}, RollCase{"69", 100, 3},
                                         RollCase{"276", 150, 6}, RollCase{"276", 100, 8}),
                         [](const auto& info) {
                             return name_of({info.param.A, Bridling::standard}) + "_" +
                                    std::to_string(static_cast<int>(info.param.width_cm)) + "cm";
                         });

TEST(FabricLayout, StripsJoinToThePieceTheyCameFrom) {
    Started s;
    make(s, {"276", Bridling::standard});
    const Pattern pattern = pattern_of(s);
    for (const Piece& piece : pattern.pieces) {
        const RollSplit split{1000, 10};
        const std::vector<Piece> strips = strips_for_roll(piece, split);
        ASSERT_GE(strips.size(), 2U) << piece.name;
        double area = 0;
        for (size_t i = 0; i < strips.size(); ++i) {
            const Piece& strip = strips[i];
            area += area_of(strip.sew);
            const Box cut = box_of(strip.cut);
            EXPECT_LE(cut.right - cut.left, split.roll_width_mm);
            EXPECT_EQ(strip.label.front(), piece.name + ", strip " + std::to_string(i + 1) +
                                               " of " + std::to_string(strips.size()));
            // Inside the piece's cut line, and its sewn line inside the piece's.
            for (const Point2 p : strip.sew) {
                EXPECT_LT(
                    distance_to_outline(p, piece.sew) * (lies_inside(piece.sew, p, 0) ? 0 : 1),
                    0.01);
            }
            if (i + 1 == strips.size()) {
                continue;
            }
            // The join: the same line on both strips, a joining allowance beyond it on each, the
            // notches at the same heights, each edge named after the other strip.
            const Piece& next = strips[i + 1];
            const double join = box_of(strip.sew).right;
            EXPECT_NEAR(box_of(next.sew).left, join, 1e-6);
            EXPECT_NEAR(cut.right, join + split.join_allowance_mm, 0.01);
            EXPECT_NEAR(box_of(next.cut).left, join - split.join_allowance_mm, 0.01);
            std::vector<double> here;
            std::vector<double> there;
            for (const Notch& n : strip.notches) {
                if (std::abs(n.at.x - join) < 1e-6) {
                    here.push_back(n.at.y);
                }
            }
            for (const Notch& n : next.notches) {
                if (std::abs(n.at.x - join) < 1e-6) {
                    there.push_back(n.at.y);
                }
            }
            EXPECT_GE(here.size(), 2U);
            EXPECT_EQ(here, there);
            EXPECT_NE(std::find(strip.edge_names.begin(), strip.edge_names.end(),
                                "join to strip " + std::to_string(i + 2)),
                      strip.edge_names.end());
            EXPECT_NE(std::find(next.edge_names.begin(), next.edge_names.end(),
                                "join to strip " + std::to_string(i + 1)),
                      next.edge_names.end());
        }
        // Together the strips are the piece, tabs and all.
        EXPECT_NEAR(area, area_of(piece.sew), area_of(piece.sew) * 1e-6) << piece.name;
        size_t tabs = 0;
        for (const Piece& strip : strips) {
            tabs += strip.tabs.size();
        }
        EXPECT_EQ(tabs, piece.tabs.size());
    }
}

TEST(FabricLayout, TheStartUpKiteNestsShorterThanItsPiecesEndToEnd) {
    Started s;
    const Pattern pattern = pattern_of(s);
    const FabricLayout layout = lay_on_roll(pattern, {});
    double end_to_end = 0;
    for (const Piece& piece : layout.drawing.pieces) {
        end_to_end += box_of(piece.cut).top - box_of(piece.cut).bottom;
    }
    EXPECT_LT(layout.used_mm, end_to_end - 100);
    EXPECT_GE(layout.used_mm, layout.cut_area_mm2 / 1500);
    // The panel beside a wing's tip, the wings interlocked above: 2.87 m, 1.43 times the area
    // over the width. No placement of these three pieces found by trying every corner of every
    // room does better.
    EXPECT_LE(layout.used_mm, 1.44 * layout.cut_area_mm2 / 1500);
}

TEST(FabricLayout, TheLengthToBuyHasItsSpareAndIsRoundedUpToTenCentimetres) {
    EXPECT_EQ(length_to_buy_mm(3000, 0.1), 3300);
    EXPECT_EQ(length_to_buy_mm(3001, 0.1), 3400);
    EXPECT_EQ(length_to_buy_mm(2950, 0), 3000);
}

TEST(FabricLayout, ARollThatMakesNoRollIsSaidAndLaysNothing) {
    Started s;
    const Pattern pattern = pattern_of(s);
    for (const RollSettings& roll : {RollSettings{0, 0.1, 5, 10}, RollSettings{1500, -0.1, 5, 10},
                                     RollSettings{15, 0.1, 5, 10}}) {
        EXPECT_THROW(lay_on_roll(pattern, roll), PatternFailure) << roll.width_mm;
    }
}

}  // namespace
}  // namespace hxr4c::test

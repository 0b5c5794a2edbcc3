#include "pattern/fabric_layout.h"

// libnest2d with its Clipper backend and no optimizer: the bottom-left placer needs none.
#define LIBNEST2D_GEOMETRIES_clipper
#include <libnest2d/backends/clipper/geometries.hpp>

namespace libnest2d {
// C++20 also tries `a == b` reversed, which makes libnest2d's comparisons of an angle with an angle
// ambiguous between its Degrees and Radians overloads: these match exactly, and say the same.
inline bool operator==(const Radians& a, const Radians& b) {
    return static_cast<double>(a) == static_cast<double>(b);
}
inline bool operator!=(const Radians& a, const Radians& b) { return !(a == b); }
}  // namespace libnest2d

#include <libnest2d/libnest2d.hpp>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "pattern/outline_offset.h"
#include "pattern/pattern_failure.h"
#include "pattern/pattern_phrases.h"
#include "pattern/piece_geometry.h"
#include "wing_model/number_chars.h"
#include "wing_model/phrase.h"
#include "wing_model/translatable.h"

namespace hxr4c {

namespace {

namespace n2d = libnest2d;
using Item = n2d::_Item<n2d::PolygonImpl>;
using Nester = n2d::_Nester<n2d::placers::_BottomLeftPlacer<n2d::PolygonImpl>,
                            n2d::selections::_FirstFitSelection<n2d::PolygonImpl>>;
using Bin = n2d::_Box<n2d::PointImpl>;

// The nesting works on integers: micrometres.
constexpr double kUnitsPerMm = 1000;
// Each piece's combinations of turns are tried while they are this few; beyond, the rest stay
// unturned.
constexpr size_t kTurnedPiecesTried = 8;
// Every order of laying the pieces is tried while they are this few.
constexpr size_t kOrderedPiecesTried = 4;

ClipperLib::cInt units(double mm) {
    return static_cast<ClipperLib::cInt>(std::llround(mm * kUnitsPerMm));
}

// The cut line, turned, grown by half the gap all round (round corners, so that it grows by
// exactly that across the roll), clockwise and closed as the nesting takes it.
n2d::PolygonImpl nesting_shape(const Outline& cut, bool half_turn, double gap_mm) {
    ClipperLib::Path path;
    for (const Point2 p : cut) {
        path.push_back({units(half_turn ? -p.x : p.x), units(half_turn ? -p.y : p.y)});
    }
    ClipperLib::ClipperOffset grow;
    grow.ArcTolerance = 0.05 * kUnitsPerMm;
    grow.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    grow.Execute(grown, gap_mm / 2 * kUnitsPerMm);
    ClipperLib::Path contour = grown.empty() ? path : grown.front();
    if (ClipperLib::Orientation(contour)) {
        ClipperLib::ReversePath(contour);
    }
    contour.push_back(contour.front());
    return n2d::PolygonImpl(contour);
}

struct Placement {
    double used_mm = std::numeric_limits<double>::max();
    unsigned turns = 0;          // bit i: piece i turned by 180°
    std::vector<Point2> shifts;  // each piece's, after its turn
};

double top_of(const Outline& cut, bool half_turn) {
    const Box box = box_of(cut);
    return half_turn ? -box.bottom : box.top;
}

bool turned_in(unsigned turns, size_t piece) { return ((turns >> piece) & 1U) != 0; }

// The pieces turned as `turns` says and laid by the nesting in the order `order` gives (larger
// first), from the roll's start. Where the nesting opens a further stretch of roll (a bin), that
// stretch follows the one before it along the roll.
Placement placement(const std::vector<Outline>& cuts, unsigned turns, const std::vector<int>& order,
                    const RollSettings& roll, double roll_length_mm) {
    std::vector<Item> items;
    items.reserve(cuts.size());
    for (size_t i = 0; i < cuts.size(); ++i) {
        items.emplace_back(nesting_shape(cuts[i], turned_in(turns, i), roll.gap_mm));
        items.back().priority(order.at(i));
    }
    // The grown pieces may reach half the gap past the roll's edges: their cut lines then lie on
    // them.
    Nester nester(Bin({0, 0}, {units(roll.width_mm + roll.gap_mm) + 1, units(roll_length_mm)}));
    nester.execute(items.begin(), items.end());
    // Where each stretch starts along the roll: after the grown pieces of the one before.
    Placement result;
    result.turns = turns;
    std::vector<ClipperLib::cInt> stretch_end;
    for (const Item& item : items) {
        if (item.binId() < 0) {
            return result;  // a piece that fits nowhere: no placement
        }
        const auto stretch = static_cast<size_t>(std::max(0, item.binId()));
        stretch_end.resize(std::max(stretch_end.size(), stretch + 1), 0);
        stretch_end[stretch] = std::max(stretch_end[stretch], item.boundingBox().maxCorner().Y);
    }
    std::vector<ClipperLib::cInt> stretch_start(stretch_end.size(), 0);
    for (size_t k = 1; k < stretch_end.size(); ++k) {
        stretch_start[k] = stretch_start[k - 1] + stretch_end[k - 1];
    }
    result.used_mm = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto t = items[i].translation();
        const auto start = stretch_start.at(static_cast<size_t>(std::max(0, items[i].binId())));
        const Point2 shift{static_cast<double>(t.X) / kUnitsPerMm - roll.gap_mm / 2,
                           static_cast<double>(t.Y + start) / kUnitsPerMm - roll.gap_mm / 2};
        result.shifts.push_back(shift);
        result.used_mm = std::max(result.used_mm, top_of(cuts[i], turned_in(turns, i)) + shift.y);
    }
    return result;
}

// Every piece as it is cut: the copies, the second one mirrored, and each in its strips.
std::vector<Piece> pieces_to_cut(const Pattern& pattern, const RollSettings& roll,
                                 const Translate& translate) {
    std::vector<Piece> out;
    for (const Piece& piece : pattern.pieces) {
        for (int copy = 0; copy < std::max(1, piece.copies); ++copy) {
            const Piece cut = copy % 2 == 1 ? turned(piece, true, false) : piece;
            for (Piece& strip :
                 strips_for_roll(cut, {roll.width_mm, roll.join_allowance_mm}, translate)) {
                out.push_back(std::move(strip));
            }
        }
    }
    return out;
}

// A figure for the builder with the machine's decimal mark; `trimmed` drops zeros after it.
std::string figure(double value, char mark, int decimals, bool trimmed = false) {
    std::array<char, 32> digits{};
    char* const end = write_fixed(digits.data(), digits.data() + digits.size(), value, decimals);
    std::string text(digits.data(), end == nullptr ? digits.data() + digits.size() : end);
    if (trimmed && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

void draw_roll(FabricLayout& layout, const RollSettings& roll, const Translate& translate) {
    const double w = roll.width_mm;
    const double l = layout.to_buy_mm;
    Pattern& d = layout.drawing;
    d.roll.edges = {{{0, 0}, {0, l}}, {{w, 0}, {w, l}}, {{0, 0}, {w, 0}}, {{0, l}, {w, l}}};
    const std::string words = fill_phrase(
        translated(translate, "hxr4c::Pattern",
                   HXR4C_TRANSLATABLE("hxr4c::Pattern",
                                      "roll %1 cm wide: %2 m used, buy %3 m (%4 % spare)")),
        {figure(w / 10, d.decimal_mark, 1, true), figure(layout.used_mm / 1000, d.decimal_mark, 2),
         figure(l / 1000, d.decimal_mark, 2), figure(roll.spare * 100, d.decimal_mark, 1, true)});
    d.roll.texts = {{{0, l + 10}, kLabelHeightMm, words}};
    d.width_mm = w;
    d.height_mm = l + 10 + 2 * kLabelHeightMm;
}

}  // namespace

double length_to_buy_mm(double used_mm, double spare) {
    // A hair under a whole 10 cm is that 10 cm: the lengths are rounded to micrometres.
    return std::ceil(used_mm * (1 + spare) / 100 - 1e-6) * 100;
}

FabricLayout lay_on_roll(const Pattern& pattern, const RollSettings& roll,
                         const Translate& translate) {
    if (!(roll.width_mm > 0) || !(roll.spare >= 0) || !(roll.gap_mm >= 0) ||
        !(roll.join_allowance_mm >= 0) || !std::isfinite(roll.width_mm)) {
        throw PatternFailure(pattern_phrase::kRollTooNarrow);
    }
    const std::vector<Piece> pieces = pieces_to_cut(pattern, roll, translate);
    std::vector<Outline> cuts;
    double roll_length = 0;
    FabricLayout layout;
    for (const Piece& piece : pieces) {
        cuts.push_back(piece.cut);
        const Box box = box_of(piece.cut);
        roll_length += box.top - box.bottom + 2 * roll.gap_mm;
        layout.cut_area_mm2 += area_of(piece.cut);
    }
    roll_length += 1000;
    // Every turn of each piece, and every order of laying them while they are few; else the
    // largest first.
    std::vector<int> order(cuts.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(order.size() - i);
    }
    std::optional<Placement> best;
    const unsigned combinations = 1U << std::min(cuts.size(), kTurnedPiecesTried);
    do {
        for (unsigned turns = 0; turns < combinations; ++turns) {
            Placement tried = placement(cuts, turns, order, roll, roll_length);
            if (!best || tried.used_mm < best->used_mm - 1e-6) {
                best = std::move(tried);
            }
        }
    } while (cuts.size() <= kOrderedPiecesTried &&
             std::prev_permutation(order.begin(), order.end()));
    if (!best || !std::isfinite(best->used_mm)) {
        throw PatternFailure(pattern_phrase::kNotOnRoll);
    }
    Pattern& d = layout.drawing;
    d.kite_name = pattern.kite_name;
    d.master_size = pattern.master_size;
    d.decimal_mark = pattern.decimal_mark;
    d.allowances = pattern.allowances;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece laid = turned(pieces[i], false, ((best->turns >> i) & 1U) != 0);
        shift(laid, best->shifts[i]);
        d.pieces.push_back(std::move(laid));
    }
    layout.used_mm = best->used_mm;
    layout.to_buy_mm = length_to_buy_mm(best->used_mm, roll.spare);
    draw_roll(layout, roll, translate);
    return layout;
}

}  // namespace hxr4c

#include "pattern/fabric_layout.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

// The nesting works on integers: micrometres.
constexpr double kUnitsPerMm = 1000;
// Each piece's combinations of turns are tried while they are this few; beyond, the rest stay
// unturned.
constexpr size_t kTurnedPiecesTried = 8;
// Every order of laying the pieces is tried while they are this few.
constexpr size_t kOrderedPiecesTried = 4;

// How many places each piece tries: all four while the pieces are few, fewer as they grow many.
size_t places_tried(size_t pieces) { return pieces <= 4 ? 4 : pieces <= 6 ? 2 : 1; }

ClipperLib::cInt units(double mm) {
    return static_cast<ClipperLib::cInt>(std::llround(mm * kUnitsPerMm));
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

using Path = ClipperLib::Path;
using Paths = ClipperLib::Paths;

Path grown_path(const Outline& cut, bool half_turn, double gap_mm) {
    Path path;
    for (const Point2 p : cut) {
        path.push_back({units(half_turn ? -p.x : p.x), units(half_turn ? -p.y : p.y)});
    }
    ClipperLib::ClipperOffset grow;
    grow.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths grown;
    grow.Execute(grown, gap_mm / 2 * kUnitsPerMm);
    Path shape = grown.empty() ? path : grown.front();
    if (!ClipperLib::Orientation(shape)) {
        ClipperLib::ReversePath(shape);
    }
    return shape;
}

Path moved(const Path& path, ClipperLib::IntPoint by) {
    Path out = path;
    for (ClipperLib::IntPoint& p : out) {
        p.X += by.X;
        p.Y += by.Y;
    }
    return out;
}

Path negated(const Path& path) {
    Path out = path;
    for (ClipperLib::IntPoint& p : out) {
        p = {-p.X, -p.Y};
    }
    return out;
}

// Each piece's grown outline in both turns, and where one piece may not stand round another: the
// no-fit polygons, each worked out once.
class NoFit {
public:
    NoFit(const std::vector<Outline>& cuts, double gap_mm) {
        for (const Outline& cut : cuts) {
            shapes_.push_back({grown_path(cut, false, gap_mm), grown_path(cut, true, gap_mm)});
        }
        around_.resize(shapes_.size() * 2 * shapes_.size() * 2);
    }
    const Path& shape(size_t piece, bool turned) const { return shapes_[piece][turned ? 1 : 0]; }

    // The positions of `moving`'s frame at which it overlaps `fixed` standing at the origin.
    const Paths& around(size_t fixed, bool fixed_turned, size_t moving, bool moving_turned) {
        const size_t key = ((fixed * 2 + (fixed_turned ? 1 : 0)) * shapes_.size() + moving) * 2 +
                           (moving_turned ? 1 : 0);
        Paths& paths = around_[key];
        if (paths.empty()) {
            const Path& a = shape(fixed, fixed_turned);
            const Path& b = shape(moving, moving_turned);
            // Clipper subtracts its first outline from its second: a - b.
            ClipperLib::MinkowskiDiff(b, a, paths);
            // The sweep of the edges misses one outline wholly inside the other.
            paths.push_back(moved(a, {-b.front().X, -b.front().Y}));
            paths.push_back(moved(negated(b), a.front()));
        }
        return paths;
    }

private:
    std::vector<std::array<Path, 2>> shapes_;
    std::vector<Paths> around_;
};

// Lays the pieces in one order and with one choice of turns, each against those laid before
// it, and keeps the shortest use of the roll found. For each piece the places worth trying are
// corners of the room left for it: the lowest, leftmost and rightmost, and the one that lengthens
// the roll the least, again leftmost and rightmost. A branch that is already longer than the
// best found is dropped.
class Filling {
public:
    Filling(NoFit& no_fit, const std::vector<Outline>& cuts, const RollSettings& roll,
            double roll_length_mm, size_t places_tried)
        : no_fit_(no_fit),
          cuts_(cuts),
          width_(units(roll.width_mm + roll.gap_mm)),
          length_(units(roll_length_mm)),
          gap_mm_(roll.gap_mm),
          places_tried_(places_tried),
          at_(cuts.size()) {}

    // The best placement so far, with those of earlier orders and turns.
    const std::optional<Placement>& best() const { return best_; }

    void fill(unsigned turns, const std::vector<size_t>& sequence) {
        turns_ = turns;
        sequence_ = &sequence;
        lay(0, std::numeric_limits<ClipperLib::cInt>::min());
    }

private:
    struct Bounds {
        ClipperLib::cInt left, right, low, high;
    };

    Bounds bounds_of(const Path& shape) const {
        Bounds b{shape.front().X, shape.front().X, shape.front().Y, shape.front().Y};
        for (const ClipperLib::IntPoint& p : shape) {
            b = {std::min(b.left, p.X), std::max(b.right, p.X), std::min(b.low, p.Y),
                 std::max(b.high, p.Y)};
        }
        return b;
    }

    // Where the piece's frame may stand: on the roll and clear of the pieces laid before it.
    Paths room_for(size_t step, size_t piece, bool turned, const Bounds& b) {
        const ClipperLib::cInt x0 = -b.left;
        const ClipperLib::cInt x1 = width_ - b.right;
        const ClipperLib::cInt y0 = -b.low;
        ClipperLib::Clipper free;
        free.AddPath({{x0, y0}, {x1, y0}, {x1, length_}, {x0, length_}}, ClipperLib::ptSubject,
                     true);
        for (size_t k = 0; k < step; ++k) {
            const size_t other = (*sequence_)[k];
            for (const Path& p : no_fit_.around(other, turned_in(turns_, other), piece, turned)) {
                free.AddPath(moved(p, at_[other]), ClipperLib::ptClip, true);
            }
        }
        Paths room;
        free.Execute(ClipperLib::ctDifference, room, ClipperLib::pftNonZero,
                     ClipperLib::pftNonZero);
        return room;
    }

    // The corners of the room worth trying, the lowest leftmost first.
    std::vector<ClipperLib::IntPoint> places(const Paths& room, ClipperLib::cInt high,
                                             ClipperLib::cInt used) const {
        using Key = std::array<ClipperLib::cInt, 3>;
        const auto reach = [&](ClipperLib::IntPoint p) { return std::max(used, p.Y + high); };
        const std::array<std::function<Key(ClipperLib::IntPoint)>, 4> keys{
            [](ClipperLib::IntPoint p) {
                return Key{p.Y, p.X, 0};
            },
            [&](ClipperLib::IntPoint p) {
                return Key{reach(p), p.Y, p.X};
            },
            [](ClipperLib::IntPoint p) {
                return Key{p.Y, -p.X, 0};
            },
            [&](ClipperLib::IntPoint p) {
                return Key{reach(p), p.Y, -p.X};
            },
        };
        std::vector<ClipperLib::IntPoint> out;
        for (size_t k = 0; k < std::min(places_tried_, keys.size()); ++k) {
            std::optional<ClipperLib::IntPoint> chosen;
            for (const Path& path : room) {
                for (const ClipperLib::IntPoint& p : path) {
                    if (!chosen || keys[k](p) < keys[k](*chosen)) {
                        chosen = p;
                    }
                }
            }
            if (chosen && std::find(out.begin(), out.end(), *chosen) == out.end()) {
                out.push_back(*chosen);
            }
        }
        return out;
    }

    void lay(size_t step, ClipperLib::cInt used) {
        if (step == cuts_.size()) {
            keep();
            return;
        }
        const size_t piece = (*sequence_)[step];
        const bool turned = turned_in(turns_, piece);
        const Bounds b = bounds_of(no_fit_.shape(piece, turned));
        if (b.right - b.left > width_) {
            return;
        }
        for (const ClipperLib::IntPoint p :
             places(room_for(step, piece, turned, b), b.high, used)) {
            const ClipperLib::cInt reach = std::max(used, p.Y + b.high);
            if (best_ && static_cast<double>(reach) / kUnitsPerMm >= best_reach_mm_ - 1e-6) {
                continue;
            }
            at_[piece] = p;
            lay(step + 1, reach);
        }
    }

    void keep() {
        Placement result;
        result.turns = turns_;
        result.used_mm = 0;
        for (size_t i = 0; i < cuts_.size(); ++i) {
            const Point2 shift{static_cast<double>(at_[i].X) / kUnitsPerMm - gap_mm_ / 2,
                               static_cast<double>(at_[i].Y) / kUnitsPerMm - gap_mm_ / 2};
            result.shifts.push_back(shift);
            result.used_mm =
                std::max(result.used_mm, top_of(cuts_[i], turned_in(turns_, i)) + shift.y);
        }
        if (!best_ || result.used_mm < best_->used_mm - 1e-6) {
            best_reach_mm_ = result.used_mm + gap_mm_;
            best_ = std::move(result);
        }
    }

    NoFit& no_fit_;
    const std::vector<Outline>& cuts_;
    ClipperLib::cInt width_;
    ClipperLib::cInt length_;
    double gap_mm_;
    size_t places_tried_;
    std::vector<ClipperLib::IntPoint> at_;
    unsigned turns_ = 0;
    const std::vector<size_t>* sequence_ = nullptr;
    std::optional<Placement> best_;
    double best_reach_mm_ = 0;
};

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
    d.roll.texts = {{{10, l + 10}, kLabelHeightMm, words}};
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
    std::vector<size_t> sequence(cuts.size());
    for (size_t i = 0; i < sequence.size(); ++i) {
        sequence[i] = i;
    }
    std::stable_sort(sequence.begin(), sequence.end(),
                     [&](size_t a, size_t b) { return area_of(cuts[a]) > area_of(cuts[b]); });
    NoFit no_fit(cuts, roll.gap_mm);
    Filling filling(no_fit, cuts, roll, roll_length, places_tried(cuts.size()));
    const unsigned combinations = 1U << std::min(cuts.size(), kTurnedPiecesTried);
    const std::vector<size_t> first = sequence;
    do {
        for (unsigned turns = 0; turns < combinations; ++turns) {
            filling.fill(turns, sequence);
        }
        std::next_permutation(sequence.begin(), sequence.end());
    } while (cuts.size() <= kOrderedPiecesTried && sequence != first);
    const std::optional<Placement>& best = filling.best();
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

#include "pattern/tiling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pattern/text_placement.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

// The origins tried for the tiling, this far apart in each direction.
constexpr double kOriginStepMm = 10;
// Any fabric at all makes a page worth printing, mm².
constexpr double kLeastFabricMm2 = 1e-6;

int windows_needed(double extent, double window) {
    const double step = window - kTileOverlapMm;
    return std::max(1, static_cast<int>(std::ceil((extent - kTileOverlapMm) / step - 1e-9)));
}

// The part of a closed outline inside an upright box (Sutherland and Hodgman: the box is
// convex, so the area of what is left is the area they share).
double area_inside(const Outline& outline, const Box& box) {
    std::vector<Point2> poly = outline;
    const auto clip = [&](auto inside, auto cross) {
        std::vector<Point2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Point2 a = poly[i];
            const Point2 b = poly[(i + 1) % poly.size()];
            if (inside(b)) {
                if (!inside(a)) {
                    out.push_back(cross(a, b));
                }
                out.push_back(b);
            } else if (inside(a)) {
                out.push_back(cross(a, b));
            }
        }
        poly = std::move(out);
    };
    const auto at_x = [](double x) {
        return [x](Point2 a, Point2 b) {
            return Point2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        };
    };
    const auto at_y = [](double y) {
        return [y](Point2 a, Point2 b) {
            return Point2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
        };
    };
    clip([&](Point2 p) { return p.x >= box.left; }, at_x(box.left));
    clip([&](Point2 p) { return p.x <= box.right; }, at_x(box.right));
    clip([&](Point2 p) { return p.y >= box.bottom; }, at_y(box.bottom));
    clip([&](Point2 p) { return p.y <= box.top; }, at_y(box.top));
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point2 a = poly[i];
        const Point2 b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

Box window_box(const Tiling& tiling, const Tile& t) {
    return {t.left_mm, t.top_mm - tiling.window_height_mm, t.left_mm + tiling.window_width_mm,
            t.top_mm};
}

double fabric_on(const Pattern& pattern, const Box& window) {
    double area = 0;
    for (const Piece& piece : pattern.pieces) {
        area += area_inside(piece.cut, window);
    }
    return area;
}

struct Choice {
    int pages = 0;
    double least_fabric = 0;  // on the page that carries the least
};

Choice pages_from(const Pattern& pattern, const Tiling& tiling) {
    Choice choice{0, 0};
    for (int row = 1; row <= tiling.rows; ++row) {
        for (int column = 1; column <= tiling.columns; ++column) {
            const double fabric =
                fabric_on(pattern, window_box(tiling, window_at(tiling, row, column)));
            if (fabric > kLeastFabricMm2) {
                choice.least_fabric =
                    choice.pages == 0 ? fabric : std::min(choice.least_fabric, fabric);
                ++choice.pages;
            }
        }
    }
    return choice;
}

void set_origin(Tiling& tiling, const Pattern& pattern, double shift_left, double shift_up) {
    tiling.origin_left_mm = -shift_left;
    tiling.origin_top_mm = pattern.height_mm + shift_up;
    tiling.columns = windows_needed(pattern.width_mm + shift_left, tiling.window_width_mm);
    tiling.rows = windows_needed(pattern.height_mm + shift_up, tiling.window_height_mm);
}

RegistrationMark mark_at(Point2 at) {
    return {at,
            {{{at.x + 1, at.y + 1 + kCrossLabelMm * 1.3},
              kCrossLabelMm,
              "x" + std::to_string(std::lround(at.x))},
             {{at.x + 1, at.y + 1}, kCrossLabelMm, "y" + std::to_string(std::lround(at.y))}}};
}

Box label_box(const RegistrationMark& mark) {
    const Box upper = text_box(mark.label.front());
    const Box lower = text_box(mark.label.back());
    return {std::min(upper.left, lower.left), lower.bottom, std::max(upper.right, lower.right),
            upper.top};
}

Box cross_box(Point2 at) {
    return {at.x - kCrossArmMm, at.y - kCrossArmMm, at.x + kCrossArmMm, at.y + kCrossArmMm};
}

// What no cross label may touch: every line and text of the pattern, and the crosses placed.
struct Obstacles {
    std::vector<Segment> lines;
    std::vector<Box> texts;

    explicit Obstacles(const Pattern& pattern) {
        for (const Piece& piece : pattern.pieces) {
            const std::vector<Segment> own = piece_lines(piece);
            lines.insert(lines.end(), own.begin(), own.end());
            for (const PatternText& t : piece.texts) {
                texts.push_back(text_box(t));
            }
        }
    }

    // A cross placed, so that the crosses and labels placed later keep off it.
    void add(const RegistrationMark& mark) {
        texts.push_back(cross_box(mark.at));
        if (!mark.label.empty()) {
            texts.push_back(label_box(mark));
        }
    }

    bool clear(const Box& box) const {
        return std::none_of(lines.begin(), lines.end(),
                            [&](const Segment& s) { return segment_meets_box(s, box); }) &&
               std::none_of(texts.begin(), texts.end(),
                            [&](const Box& b) { return boxes_overlap(box, b); });
    }
};

// The places a cross may take along the strip's middle from `from` to `to`, 2 mm apart and
// 14 mm from its ends, where the windows of four pages meet.
std::vector<RegistrationMark> strip_places(Point2 from, Point2 to, const Box& both_windows) {
    const double length = trig::hypot(to.x - from.x, to.y - from.y);
    constexpr double kEndMm = 14;
    constexpr double kStepMm = 2;
    std::vector<RegistrationMark> places;
    for (double along = kEndMm; along <= length - kEndMm; along += kStepMm) {
        const double t = along / length;
        const RegistrationMark mark =
            mark_at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        // Along a top or bottom strip the label must stay on both pages.
        if (from.y == to.y && label_box(mark).right > both_windows.right - 1) {
            continue;
        }
        places.push_back(mark);
    }
    return places;
}

bool label_fits(const Obstacles& obstacles, const RegistrationMark& mark) {
    return obstacles.clear(grown(label_box(mark), 0.5));
}

// The first of the places from `first` on where the label and the cross touch nothing, else
// where the label touches nothing; where every label would lie on something (a cut line running
// down the strip), the first cross clear of lines, without a label.
template <class Places>
RegistrationMark first_clear(const Obstacles& obstacles, Places first, Places last) {
    const auto cross_fits = [&](const RegistrationMark& m) {
        return obstacles.clear(cross_box(m.at));
    };
    auto it = std::find_if(first, last, [&](const RegistrationMark& m) {
        return label_fits(obstacles, m) && cross_fits(m);
    });
    if (it == last) {
        it = std::find_if(first, last,
                          [&](const RegistrationMark& m) { return label_fits(obstacles, m); });
    }
    if (it != last) {
        return *it;
    }
    const auto clear = std::find_if(first, last, cross_fits);
    RegistrationMark bare = clear != last ? *clear : *first;
    bare.label.clear();
    return bare;
}

double apart(const RegistrationMark& a, const RegistrationMark& b) {
    return trig::hypot(a.at.x - b.at.x, a.at.y - b.at.y);
}

// The crosses of the strip two pages share, along the strip's middle from `from` to `to`: one
// near each end, at least 20 mm apart, each placed clear as first_clear says and kept clear of by
// the crosses placed after it. The middle of the edge is left to the margin's words.
std::vector<RegistrationMark> strip_marks(Obstacles& obstacles, Point2 from, Point2 to,
                                          const Box& both_windows) {
    const std::vector<RegistrationMark> places = strip_places(from, to, both_windows);
    if (places.empty()) {
        return {};
    }
    std::vector<RegistrationMark> chosen{first_clear(obstacles, places.begin(), places.end())};
    obstacles.add(chosen.front());
    const RegistrationMark near_to = first_clear(obstacles, places.rbegin(), places.rend());
    constexpr double kApartMm = 20;
    if (apart(chosen.front(), near_to) >= kApartMm) {
        chosen.push_back(near_to);
    } else if (places.size() > 1) {
        // Only one clear place: the other end anyway, so that the strip still has two crosses,
        // without its label where that would lie on something.
        RegistrationMark other =
            apart(places.front(), chosen.front()) > apart(places.back(), chosen.front())
                ? places.front()
                : places.back();
        if (!label_fits(obstacles, other)) {
            other.label.clear();
        }
        chosen.push_back(other);
    }
    if (chosen.size() > 1) {
        obstacles.add(chosen.back());
    }
    return chosen;
}

Tile* printed_tile(std::vector<Tile>& tiles, int row, int column) {
    const auto it = std::find_if(tiles.begin(), tiles.end(),
                                 [&](const Tile& t) { return t.row == row && t.column == column; });
    return it == tiles.end() ? nullptr : &*it;
}

void add_shared_edges(Tiling& tiling, const Pattern& pattern) {
    Obstacles obstacles(pattern);
    for (Tile& first : tiling.tiles) {
        // The page to the right, then the one below: each trimmed and laid over this one.
        for (const bool right : {true, false}) {
            Tile* second = printed_tile(tiling.tiles, first.row + (right ? 0 : 1),
                                        first.column + (right ? 1 : 0));
            if (second == nullptr) {
                continue;
            }
            const Box a = window_box(tiling, first);
            const Box b = window_box(tiling, *second);
            const Box both{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                           std::min(a.right, b.right), std::min(a.top, b.top)};
            const double middle =
                right ? (both.left + both.right) / 2 : (both.bottom + both.top) / 2;
            const std::vector<RegistrationMark> marks =
                right ? strip_marks(obstacles, {middle, both.top}, {middle, both.bottom}, both)
                      : strip_marks(obstacles, {both.left, middle}, {both.right, middle}, both);
            first.edges.push_back({right ? PageSide::right : PageSide::bottom, second->row,
                                   second->column, false, middle, marks});
            second->edges.push_back({right ? PageSide::left : PageSide::top, first.row,
                                     first.column, true, middle, marks});
        }
    }
}

}  // namespace

PaperSize paper_size(Paper paper, const Pattern& pattern) {
    switch (paper) {
        case Paper::A4: return {210, 297};
        case Paper::Letter: return {215.9, 279.4};
        case Paper::A3: return {297, 420};
        case Paper::sheet: break;
    }
    return {pattern.width_mm, pattern.height_mm + kSheetHeaderMm};
}

Tiling tile(const Pattern& pattern, Paper paper) {
    Tiling tiling;
    tiling.paper = paper_size(paper, pattern);
    if (paper == Paper::sheet) {
        tiling.window_width_mm = pattern.width_mm;
        tiling.window_height_mm = pattern.height_mm;
        tiling.origin_top_mm = pattern.height_mm;
        tiling.rows = tiling.columns = 1;
        tiling.tiles.push_back({1, 1, 0, pattern.height_mm, {}});
        return tiling;
    }
    tiling.window_width_mm = tiling.paper.width_mm - 2 * kPrinterMarginMm;
    tiling.window_height_mm = tiling.paper.height_mm - 2 * kPrinterMarginMm - kPageHeaderMm;
    // The windows' grid slid over the layout, a step at a time, to where the fewest pages carry
    // fabric; among those, where the page with the least carries the most.
    double best_left = 0;
    double best_up = 0;
    Choice best{0, 0};
    for (double left = 0; left < tiling.window_width_mm - kTileOverlapMm; left += kOriginStepMm) {
        for (double up = 0; up < tiling.window_height_mm - kTileOverlapMm; up += kOriginStepMm) {
            set_origin(tiling, pattern, left, up);
            const Choice choice = pages_from(pattern, tiling);
            if (best.pages == 0 || choice.pages < best.pages ||
                (choice.pages == best.pages && choice.least_fabric > best.least_fabric + 1e-6)) {
                best = choice;
                best_left = left;
                best_up = up;
            }
        }
    }
    set_origin(tiling, pattern, best_left, best_up);
    for (int row = 1; row <= tiling.rows; ++row) {
        for (int column = 1; column <= tiling.columns; ++column) {
            const Tile t = window_at(tiling, row, column);
            // A page without fabric on it is not printed.
            if (fabric_on(pattern, window_box(tiling, t)) > kLeastFabricMm2) {
                tiling.tiles.push_back(t);
            }
        }
    }
    add_shared_edges(tiling, pattern);
    return tiling;
}

Tile window_at(const Tiling& tiling, int row, int column) {
    return {row,
            column,
            tiling.origin_left_mm + (column - 1) * (tiling.window_width_mm - kTileOverlapMm),
            tiling.origin_top_mm - (row - 1) * (tiling.window_height_mm - kTileOverlapMm),
            {}};
}

bool is_printed(const Tiling& tiling, int row, int column) {
    return std::any_of(tiling.tiles.begin(), tiling.tiles.end(),
                       [&](const Tile& t) { return t.row == row && t.column == column; });
}

Box tiling_extent(const Tiling& tiling, const Pattern& pattern) {
    const Tile last = window_at(tiling, tiling.rows, tiling.columns);
    return {std::min(0.0, tiling.origin_left_mm),
            std::min(0.0, last.top_mm - tiling.window_height_mm),
            std::max(pattern.width_mm, last.left_mm + tiling.window_width_mm),
            std::max(pattern.height_mm, tiling.origin_top_mm)};
}

std::vector<RegistrationMark> sheet_crosses(const Pattern& pattern) {
    const Obstacles obstacles(pattern);
    std::vector<RegistrationMark> crosses;
    for (double x = 0; x <= pattern.width_mm; x += kCrossSpacingMm) {
        for (double y = 0; y <= pattern.height_mm; y += kCrossSpacingMm) {
            const RegistrationMark mark = mark_at({x, y});
            const bool on_fabric =
                std::any_of(pattern.pieces.begin(), pattern.pieces.end(), [&](const Piece& p) {
                    return area_inside(p.cut, grown(cross_box(mark.at), 2)) > 0;
                });
            if (!on_fabric && obstacles.clear(grown(label_box(mark), 0.5))) {
                crosses.push_back(mark);
            }
        }
    }
    return crosses;
}

}  // namespace hxr4c

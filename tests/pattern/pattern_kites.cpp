/*
 * Helpers the pattern tests share: each builds a kite from a size and bridling mode on a started
 * calculator, draws its canopy pattern, finds pieces by name, and measures plain distances in the
 * pattern's plane.
 */
#include "pattern/pattern_kites.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hxr4c::test {

// For example {"276", standard} gives "A276_standard", and {"", cascade} gives "startup_cascade".
std::string name_of(const SizedKite& kite) {
    return (kite.A.empty() ? std::string("startup") : "A" + kite.A) +
           (kite.mode == Bridling::standard ? "_standard" : "_cascade");
}

void PrintTo(const SizedKite& kite, std::ostream* out) { *out << name_of(kite); }

void make(Started& s, const SizedKite& kite) {
    // An empty size leaves the start-up kite's own A untouched.
    if (!kite.A.empty()) {
        s.set(FieldId{FieldName::A}, kite.A);
    }
    use_bridling(s, kite.mode);
}

Pattern pattern_of(Started& s, const CanopyAllowances& allowances) {
    return canopy_pattern(s.kite(), s.calc.results(), allowances);
}

const Piece& piece_named(const Pattern& pattern, const std::string& name) {
    const auto it = std::find_if(pattern.pieces.begin(), pattern.pieces.end(),
                                 [&](const Piece& p) { return p.name == name; });
    // Throws so that a missing piece fails the test with its name instead of dereferencing end().
    if (it == pattern.pieces.end()) {
        throw std::runtime_error("no piece named " + name);
    }
    return *it;
}

double distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distance_to_outline(Point2 p, const Outline& outline) {
    double nearest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point2 a = outline[i];
        // The modulo adds the closing edge from the last corner back to the first.
        const Point2 b = outline[(i + 1) % outline.size()];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        // Projects p onto the edge and clamps t to 0..1 to keep the nearest point on the segment;
        // a zero-length edge uses its corner. An empty outline returns the largest double.
        const double t = length2 > 0
                             ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0)
                             : 0.0;
        nearest = std::min(nearest, distance(p, {a.x + t * dx, a.y + t * dy}));
    }
    return nearest;
}

}  // namespace hxr4c::test
